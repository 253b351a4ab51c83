/*
 * Checks that a JSON level document becomes the right LevelMap, or else an Error that names the
 * map and its fault. The tests start from one small document, parsed into the fixture, and alter
 * copies of it: one rewrites it the way Tiled saves it, one breaks a chosen place at a time, and
 * one puts odd values into each of its places. read() turns text into a map, while faultOf() turns
 * a refusal into its message and gives an empty string for a document that was accepted. The last
 * test goes through Maps, which hands out maps by name.
 */
#include <random>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/Art.hpp"
#include "content/LevelMap.hpp"
#include "platform/base/Error.hpp"
#include "platform/display/Pictures.hpp"

namespace crag {
namespace {

using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;

// 2147483665 and 1073741841 are tile 17, flipped horizontally and vertically.
constexpr auto smallMap = R"({
  "width": 3, "height": 2, "tilewidth": 100, "tileheight": 100, "properties": {"timed": "false"},
  "tilesets": [
    {"firstgid": 1, "tiles": [
      {"id": 0, "width": 121, "height": 61, "properties": {"category": "player", "type": "player"}},
      {"id": 1, "width": 100, "height": 30, "properties": {"category": "bridge", "type": "bridge"}},
      {"id": 2, "width": 100, "height": 100,
       "properties": {"category": "hazard", "type": "hazard", "recordWidth": "true", "recordHeight": "true"}},
      {"id": 16, "width": 200, "height": 25,
       "properties": {"category": "genericBuilder", "fileName": "custom", "frameIndex": "plank", "type": "wood"}}]},
    {"firstgid": 18, "tiles": [
      {"id": 0, "width": 100, "height": 100,
       "properties": {"category": "genericBuilder", "fileName": "ground", "imageName": "meadow_t", "frameIndex": "x"}},
      {"id": 1, "width": 10, "height": 10}]}],
  "layers": [
    {"name": "Platforms", "data": [18, 1, 0, 0, 0, 18]},
    {"name": "Objects_NoGravity", "objects": [
      {"gid": 2147483665, "x": 10, "y": 20, "width": 7, "rotation": 15},
      {"gid": 3, "x": 30, "y": 40, "width": 300, "height": 200, "rotation": 0}]},
    {"name": "Notes", "objects": [{"x": 1}]},
    {"name": "Objects_Gravity", "objects": [
      {"gid": 2, "x": 50, "y": 60, "width": 400, "height": 30, "rotation": 0},
      {"gid": 1073741841, "x": 70, "y": 80, "rotation": 0,
       "properties": {"x": "75.5", "type": "meadow_t", "layer": "staticFront", "speed": "20"}}]},
    {"name": "Objects_ActivityLayer", "objects": [{"gid": 17}, {"gid": 2147483665, "properties": {"dragIndex": "lift"}}]}]
})";

// Optional parts are printed only when set, so a line without them also asserts their absence: the
// first plank object has a width of 7 in the document, yet its expected line shows none.
std::vector<std::string> describe(const std::vector<Placement>& placements) {
    std::vector<std::string> lines;
    for (const Placement& p : placements) {
        std::ostringstream line;
        line << p.category << ' ' << p.type << ' ' << p.layer << ' ' << p.position.x << ',' << p.position.y;
        if (p.rotation != 0) line << " turned " << p.rotation;
        if (p.mirrored) line << " mirrored";
        if (p.width) line << " width " << *p.width;
        if (p.height) line << " height " << *p.height;
        lines.push_back(line.str());
    }
    return lines;
}

/// Rewrites a document into the form in which Tiled saves it.
void saveAsTiled(json& value) {
    if (!value.is_structured()) return;
    // Children go first, so the name and value entries made below are not walked themselves.
    for (json& child : value) saveAsTiled(child);
    if (value.contains("properties")) {
        json list = json::array();
        for (const auto& [name, text] : value["properties"].items()) {
            // Parsing without exceptions finds the type behind the text: "false" becomes a boolean
            // and "75.5" a number, while "player" is no JSON, is discarded and stays text.
            const json typed = json::parse(text.get<std::string>(), nullptr, false);
            list.push_back({{"name", name}, {"value", typed.is_discarded() ? text : typed}});
        }
        value["properties"] = list;
    }
    // Tiles alone carry an id in this document. Their sizes move to imagewidth and imageheight,
    // while the map and its objects keep width and height.
    if (!value.contains("id")) return;
    for (const std::string key : {"width", "height"}) {
        value["image" + key] = value[key];
        value.erase(key);
    }
}

class LevelMapTest : public testing::Test {
protected:
    LevelMap read(const std::string& text) { return readLevelMap("small", text, art); }

    // Only Error is caught. Another exception, such as a type error from the JSON library, escapes
    // and fails the test, so it cannot pass for a proper refusal.
    std::string faultOf(const std::string& text) {
        try {
            read(text);
        } catch (const Error& error) {
            return error.what();
        }
        return {};
    }

    // Members are built in the order of declaration: pictures needs resources, and art needs both.
    const std::string resources = CRAG_PROJECT_DIR "/resources";
    Pictures pictures{resources, false};
    Art art{resources, pictures};
    const json document = json::parse(smallMap);
};

TEST_F(LevelMapTest, ReadsOurFormAndTiledsAlike) {
    json saved = document;
    saveAsTiled(saved);
    for (const json& form : {document, saved}) {
        const LevelMap map = read(form.dump());
        EXPECT_EQ(map.size, (Vec2{300, 200}));
        EXPECT_TRUE(map.timed);
        EXPECT_FALSE(map.mudRoof || map.nightMode);
        // Six tiles are listed, but the last has no properties and is not counted.
        ASSERT_EQ(map.tiles.size(), 5U);
        EXPECT_EQ(map.tiles[3].size, (Vec2{200, 25}));
        // A cell is placed by its bottom left corner: index 0 gives 0,100, and index 5, column 3
        // of row 2, gives 200,200. The type shown is the imageName, or else the frameIndex, which
        // here wins over the tile's own type "wood".
        EXPECT_THAT(describe(map.statics), testing::ElementsAre("genericBuilder meadow_t static 0,100",
                                                                "genericBuilder meadow_t static 200,200",
                                                                "genericBuilder plank static 10,20 turned 15 mirrored",
                                                                "hazard hazard static 30,40 width 300 height 200"));
        // The last object's own properties win over what it would get otherwise: x is 75.5 instead
        // of 70, the type is meadow_t instead of plank, and the layer is staticFront. ASSERT is
        // needed because index 2 is read next.
        ASSERT_THAT(describe(map.dynamics),
                    testing::ElementsAre("player player dynamic 100,100", "bridge bridge dynamic 50,60 width 400",
                                         "genericBuilder meadow_t staticFront 75.5,80 mirrored"));
        // The Tiled form holds this speed as the number 20, so both forms must end in the same
        // text.
        EXPECT_EQ(map.dynamics[2].properties.text("speed"), "20");
        const Properties second{Properties::Values{{"dragIndex", "lift"}}};
        // Objects of the activity layer become offered pieces, not placements. Both gids there
        // mean tile 17, flipped or not, so plank gets two entries in the order of the document.
        EXPECT_EQ(map.customPieces, (OfferedPieces{{"plank", {Properties{}, second}}}));
    }
}

TEST_F(LevelMapTest, NamesTheMapAndItsFault) {
    // A composite whose layer1 names the same type as its own.
    const json ownPart{{"category", "doubleBuilder"}, {"type", "meadow_t"}, {"layer1", "meadow_t"}};
    // Each case puts one value at a JSON pointer and expects a fragment of the message. Pointers
    // count from 0 but messages from 1, so data/2 is column 3, row 1. The number 2147483666 is
    // tile 18 with the horizontal flip bit, which is accepted on an object but not in a cell.
    const std::tuple<const char*, json, const char*> cases[]{
        {"/layers/0/data/2", 9, "column 3, row 1: there is no tile 9"},
        {"/layers/0/data/0", 2147483666, "there is no tile 2147483666"},
        {"/layers/0/data", {18, 1}, "2 cells instead of 3 x 2"},
        {"/layers/0/data", "EgAAAA==", "\"data\" is no list"},
        {"/layers/0/data/1", 0, "no vehicle"},
        {"/layers/0/data/2", 1, "more than one vehicle"},
        {"/layers/0/data/2", 2, "does not record the width"},
        {"/layers/1/objects/0/gid", 9999999, "Objects_NoGravity: object 1: there is no tile 9999999"},
        {"/layers/1/objects/0/x", "ten", "\"x\" is no number"},
        {"/layers/3/objects/0/width", 1e9, "\"width\" is 1000000000"},
        {"/layers/3/objects/1/properties/speed", "fast", "\"speed\" is \"fast\", which is no number"},
        {"/layers/3/objects/1/properties/type", "marble", "no tile has the type \"marble\""},
        {"/tilesets/0/tiles/3/properties/fileName", "marble", "marble.json is missing"},
        {"/tilesets/1/tiles/0/properties/imageName", "marble", "images/ground/marble.png"},
        {"/tilesets/1/tiles/0/properties", ownPart, "part of a composite"},
        {"/tilesets/1/firstgid", 17, "tile 17: its number is taken"},
        {"/width", 70000, "\"width\" is 70000"},
    };
    for (const auto& [where, value, fault] : cases) {
        json broken = document;
        broken[json::json_pointer(where)] = value;
        EXPECT_THAT(faultOf(broken.dump()), AllOf(HasSubstr("the map small"), HasSubstr(fault))) << where;
    }
    EXPECT_THAT(faultOf("{\"width\": 3,"), HasSubstr("no JSON"));
}

TEST_F(LevelMapTest, AnswersEveryMutationWithAMapOrAnError) {
    // The escape in "a\nb" puts a real line break into a value, which tests that a message quoting
    // it still stays on one line.
    const json oddities = json::parse(R"([null, true, -1, 0, 0.5, 1e300, 4294967296, "", "..", "a\nb", [], [[]], {}])");
    const json leaves = document.flatten();
    int refused = 0;
    const auto attempt = [&](const std::string& text) {
        const std::string fault = faultOf(text);
        EXPECT_EQ(fault.find('\n'), fault.npos) << fault;
        refused += !fault.empty();
    };
    std::set<json::json_pointer> places;
    for (const auto& leaf : leaves.items()) {
        // Climbs from each leaf to its parents but stops before the root: /layers/0/data/2 also
        // gives /layers/0/data, /layers/0 and /layers. The set drops the parents that leaves
        // share.
        for (json::json_pointer place(leaf.key()); !place.empty(); place.pop_back()) places.insert(place);
    }
    for (const auto& place : places) {
        // One copy serves all oddities of a place, since each assignment replaces the whole value
        // there.
        json mutant = document;
        for (const json& oddity : oddities) {
            mutant[place] = oddity;
            attempt(mutant.dump());
        }
    }
    // The seed is fixed and the sequence of mt19937 is set by the standard, so a failing round can
    // be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 1000; ++round) {
        std::string text = document.dump();
        text[random() % text.size()] = static_cast<char>(random());
        attempt(text);
    }
    // The random rounds number only 1000, so passing this takes refusals among the planted
    // oddities too.
    EXPECT_GT(refused, 1000);
}

TEST_F(LevelMapTest, KeepsAMapOnceItHasIt) {
    Maps maps(resources, art);
    // This must come before put(): it shows that no map of this name can be loaded, so the later
    // answer comes from what was put in. The name itself is the "small" that read() passes on.
    EXPECT_THAT([&] { maps.get("small"); }, testing::ThrowsMessage<Error>(HasSubstr("small is missing")));
    maps.put(read(smallMap));
    EXPECT_EQ(maps.get("small").size, (Vec2{300, 200}));
}

}  // namespace
}  // namespace crag
