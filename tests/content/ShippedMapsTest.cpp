// Holds the maps under resources/ to what the game expects of each level. The tables here owe nothing to the
// compiler's.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "content/Art.hpp"
#include "content/LevelMap.hpp"
#include "levelsource/Compile.hpp"
#include "platform/display/Pictures.hpp"

namespace crag {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path resources = CRAG_PROJECT_DIR "/resources";

// The strings from here on are lists of words parted by spaces: the size first, then key=value
// pairs. facts() turns them into sets, so the order of words is free, but no value may contain a
// space. They must stay above the tables built from them, because globals in one source file are
// initialised from top to bottom.
const std::string pad = "75x75 canFlip=false canRotate=true category=fastForward fileName=fastForward frameIndex=1";
const std::string rocks =
    "100x100 category=emitterBuilder fileName=obstacles imageDirectory=obstacles object1=boulder1 object2=boulder2 "
    "object3=boulder3 type=rock";
// Three kinds share this text: two add a picture of their own, and the third uses it as it stands.
const std::string vortex = "148x131 category=vortex collisionSafe=true type=vortex";
// Begins with a space because it is appended to other text; without it, the last word before it
// would run into canFlip.
const std::string mirrored = " canFlip=true canRotate=false category=genericBuilder";
const std::string arrow = "52x62 fileName=backImage frameIndex=arrow hasPhysics=false" + mirrored;

/// The kinds of the "Special" tilesets, each under a letter.
const std::map<char, std::string> kinds{
    {'V', "121x61 category=player type=player"},
    {'G', "66x100 category=checkeredFlag type=checkeredFlag"},
    {'g',
     "66x100 category=genericBuilder fileName=checkeredFlag imageDirectory=special isSensor=true collisionFilter=flag "
     "animationStart=1 canFlip=false canRotate=false animationCount=20 collision=resetLevel collisionOneOff=true"},
    {'C', "47x61 category=fuelPickup collisionSafe=true type=fuelPickup"},
    {'c', "48x48 category=fuelPickup type=fuelPickup"},
    {'W', "100x100 category=words type=words"},
    {'P', pad + " collisionSafe=true"},
    {'p', pad + " collisionFilter=sensor isSensor=true physicsType=static terrain=fastForward animationStart=1 "
                "animationCount=4 animationSpeed=250"},
    {'1', rocks + " maxNumber=30 speed=100"},
    {'2', rocks + " maxNumber=20 speed=200"},
    {'3', rocks + " maxNumber=30 speed=300"},
    {'4', rocks + " maxNumber=40 speed=100 dontReplace=true"},
    {'5', rocks + " maxNumber=30 speed=100 dontReplenish=true"},
    {'X', vortex + " fileName=vortex frameIndex=vortex0007"},
    {'x', vortex + " fileName=special imageName=vortex"},
    {'y', vortex},
    {'S', "75x75 category=shrink collisionSafe=true fileName=shrink frameIndex=shrink_0003_Frame-4 type=shrink"},
    {'s', "75x75 category=shrink fileName=special imageName=shrink type=shrink"},
    {'O', "35x35 category=spinningCoin type=spinningCoin"},
    {'F',
     "80x40 canFlip=false canRotate=false category=feather collisionSafe=true fileName=special frameIndex=feather"},
    {'A', arrow},
    {'a', arrow + " nightModeGlare=true"},
    {'H', "64x64 category=shield collisionSafe=true fileName=shield type=shield"},
    {'h', "64x64 category=shield type=shield"},
    {'D', "61x88 category=steelDrum fileName=nightMode frameIndex=steelDrum type=steelDrum"},
    {'T', "76x86 category=pause collisionSafe=true fileName=special frameIndex=stopWatch type=pause"},
    {'E', "128x128 category=emp collisionSafe=true fileName=empIcon imageDirectory=emp type=emp"},
};

// What one map must contain, with the tiles given in shorthand: the letters of special are looked
// up in kinds, and second names an entry of secondTilesets.
struct Row {
    std::string header;   ///< The size in cells, and the map's properties.
    std::string special;  ///< A letter for each id; "-" where it is skipped.
    // When empty, only the first number of the second tileset is checked, not its name or tiles.
    std::string second = {};
    // The number of tiles in the second tileset. It may exceed the five that secondTilesets
    // describes, as with the 15 of grass/Level_6; the rest are then counted but not compared.
    std::size_t secondCount = 5;
};

// Keys are paths below LevelData without the extension, so the two maps called Level_21 stay
// apart. For grass/Level_13, "VGCP1X-OS" has nine places with id 6 skipped: its tileset holds
// eight tiles, and the second tileset starts at 10.
const std::map<std::string, Row> rows{
    {"grass/Level_1", {"35x10 theme=grass", "VGCWyP", "GrassPlatforms"}},
    {"grass/Level_2", {"25x5", "VGC", "GrassPlatforms"}},
    {"grass/Level_3", {"25x5", "VGCP", "GrassPlatforms"}},
    {"grass/Level_4", {"52x7", "VGCP2xSW"}},
    {"grass/Level_5", {"20x5", "VGCPX", "Custom"}},
    {"grass/Level_6", {"35x10 timed=true", "VGCWOX", "GrassPlatforms", 15}},
    {"grass/Level_7", {"25x5", "VGCP", "GrassPlatforms"}},
    {"grass/Level_8", {"30x6", "VGCP1X", "GrassPlatforms"}},
    {"grass/Level_9", {"25x6", "VGCP3", "GrassPlatforms", 15}},
    {"grass/Level_10", {"30x10", "VGCP1X", "GrassPlatforms"}},
    {"grass/Level_11", {"17x10", "VGCP3X", "GrassPlatforms"}},
    {"grass/Level_12", {"30x10 timed=true", "VGCP1XsO"}},
    {"grass/Level_13", {"30x14", "VGCP1X-OS"}},
    {"grass/Level_14", {"30x10", "VGC1X-OPS"}},
    {"grass/Level_15", {"30x10", "VGCP1X-OS"}},
    {"grass/Level_16", {"40x11", "VGCP1X-OS"}},
    {"grass/Level_17", {"37x20 timed=true", "VGCP1XSOF"}},
    {"grass/Level_18", {"40x15 mudRoof=true", "VGCP1X-OFS"}},
    {"grass/Level_19", {"40x13", "VGCP1XSOF"}},
    {"grass/Level_20", {"48x6", "VGCP2X-S"}},
    {"grass/Level_21", {"21x6 theme=desert", "VGCP1XSOF"}},
    {"desert/Level_21", {"40x9 theme=desert", "VGCP5X-OFS"}},
    {"desert/Level_22", {"25x16 mudRoof=true theme=desert", "VGCP1X-OFS"}},
    {"desert/Level_23", {"26x15 mudRoof=true timed=true", "VGCP1XSOFAG"}},
    {"desert/Level_24", {"30x14", "V-CP1XSOFA-G"}},
    {"desert/Level_25", {"30x16", "VGCP1XSOFA"}},
    {"desert/Level_26", {"21x20 mudRoof=true", "VGCP1XSOFA"}},
    {"desert/Level_27", {"21x19 mudRoof=true timed=true", "VGCP1XSOFAh"}},
    {"desert/Level_28", {"21x19", "VGCP1X-OFAHS"}},
    {"desert/Level_29", {"21x20 mudRoof=true", "VGCP1XSOFAH"}},
    {"desert/Level_30", {"23x23", "VGCP1XSOFaHD"}},
    {"desert/Level_31", {"25x15 nightMode=true timed=true", "VGCP1XSOFaHD"}},
    {"desert/Level_32", {"20x21 mudRoof=true", "VGCP1XSOFaHD"}},
    {"desert/Level_33", {"25x15 nightMode=true", "VGCP1XSOFaHD"}},
    {"desert/Level_34", {"17x16", "VGCP4XSOFaHDT"}},
    {"desert/Level_35", {"29x10 timed=true", "VGCP4XSOFaHDT"}},
    {"desert/Level_36", {"23x12", "VGCP4X-OFaHDTS"}},
    {"desert/Level_37", {"29x10 nightMode=true", "VGCP4XSOFaHDT"}},
    {"desert/Level_38", {"29x10 mudRoof=true", "VGCp4XSOFaHDT---E"}},
    {"desert/Level_39", {"20x17", "VGCp4XSOFaHDT---E"}},
    {"desert/Level_40", {"20x17", "VGCP4XSOFaHDT---E"}},
    {"desert/Level_41", {"20x14", "VGCP4XSOFaHDT---E"}},
    {"exampleLevel", {"50x5", "Vgc", "GrassPlatforms"}},
};

// The place of a text in its list is the id of the tile it describes.
const std::map<std::string, std::vector<std::string>> secondTilesets{
    {"GrassPlatforms",
     {"100x100 fileName=grass frameIndex=grassFlat" + mirrored,
      "100x100 fileName=grass frameIndex=grassLeftCliff" + mirrored,
      "100x100 fileName=grass frameIndex=grassRightCliff" + mirrored,
      "100x100 fileName=grass frameIndex=grassLeftEdge" + mirrored,
      "100x100 fileName=grass frameIndex=grassRightEdge" + mirrored}},
    {"Custom",
     {"200x25 fileName=custom frameIndex=plank canFlip=false canRotate=true category=genericBuilder physicsDensity=6",
      "200x33 fileName=custom frameIndex=ramp200x33" + mirrored,
      "200x66 fileName=custom frameIndex=ramp200x66" + mirrored,
      "200x100 fileName=custom frameIndex=ramp200x100" + mirrored,
      "200x100 fileName=custom frameIndex=box" + mirrored}},
};

using Facts = std::set<std::string>;

// Splits at white space. The result is a set, so comparing two of them ignores order but reports a
// missing word as well as an extra one.
Facts facts(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

// Serves maps and tiles alike, as both have a width, a height and properties. All three keys must
// exist, since operator[] on a const json cannot add them. Properties must be an object of texts:
// a number or boolean there makes get throw. A tile of 35 by 35 with the category spinningCoin
// gives "35x35" and "category=spinningCoin".
Facts factsOf(const json& record) {
    Facts all{record["width"].dump() + "x" + record["height"].dump()};
    for (const auto& [key, value] : record["properties"].items()) all.insert(key + "=" + value.get<std::string>());
    return all;
}

// A file that cannot be opened gives an empty string, just like an empty one; json::parse then
// throws on it, and a comparison with real text fails.
std::string textOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::vector<std::string> shippedMaps() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(resources / "LevelData")) {
        if (entry.path().extension() != ".json") continue;
        // Removes the folder in front and the extension behind, which gives the form used as key
        // in rows, such as grass/Level_1.
        names.push_back(entry.path().lexically_relative(resources / "LevelData").replace_extension());
    }
    // Directory iteration has no fixed order, so sorting keeps the order of checks the same
    // between runs. It goes by characters: Level_10 comes before Level_2.
    std::ranges::sort(names);
    return names;
}

class ShippedMaps : public testing::Test {
protected:
    // Static, so that lambdas which capture nothing can call it.
    static fs::path file(const std::string& name) { return resources / "LevelData" / (name + ".json"); }

    // Runs a check on each map, with the map's name added to failure messages. An ASSERT inside
    // the check leaves only that call, so the remaining maps are still examined.
    void forEachMap(const std::function<void(const std::string&)>& check) {
        // Without this, an empty or misplaced folder would let the tests pass with nothing
        // checked.
        ASSERT_FALSE(shippedMaps().empty());
        for (const std::string& name : shippedMaps()) {
            SCOPED_TRACE(name);
            check(name);
        }
    }

    // The order matters: art is built from pictures, and maps from art.
    Pictures pictures{resources, false};
    Art art{resources, pictures};
    Maps maps{resources, art};
};

TEST_F(ShippedMaps, MatchTheirCatalogueRows) {
    forEachMap([](const std::string& name) {
        // A map without a row ends its check here, before at() would throw.
        ASSERT_TRUE(rows.contains(name));
        const Row& row = rows.at(name);
        const json map = json::parse(textOf(file(name)));
        EXPECT_EQ(factsOf(map), facts(row.header));

        const json& special = map["tilesets"][0];
        EXPECT_EQ(special["name"], "Special");
        EXPECT_EQ(special["firstgid"], 1);
        std::map<int, Facts> wanted;
        std::map<int, Facts> found;
        for (int id = 0; id < std::ssize(row.special); ++id) {
            // A skipped id gets no entry, so a tile found under that id makes the maps differ. A
            // letter that kinds does not know makes at() throw.
            if (row.special[id] != '-') wanted[id] = facts(kinds.at(row.special[id]));
        }
        for (const json& tile : special["tiles"]) found[tile["id"]] = factsOf(tile);
        EXPECT_EQ(found, wanted);
        // The count covers the tiles present, without the skipped ids.
        EXPECT_EQ(special["tilecount"], wanted.size());

        const json& second = map["tilesets"][1];
        // Skipped ids still use up their numbers, so the start follows from the full length of the
        // string and not from tilecount.
        EXPECT_EQ(second["firstgid"], row.special.size() + 1);
        if (row.second.empty()) return;
        EXPECT_EQ(second["name"], row.second);
        // Must stop the check on a mismatch, as the loop below indexes the tiles by number.
        ASSERT_EQ(second["tiles"].size(), row.secondCount);
        for (int id = 0; const std::string& tile : secondTilesets.at(row.second)) {
            EXPECT_EQ(second["tiles"][id]["id"], id);
            // The id moves on here, so this has to stay the last use of it in the loop.
            EXPECT_EQ(factsOf(second["tiles"][id++]), facts(tile));
        }
    });
}

TEST_F(ShippedMaps, HoldWhatScoringAndTheParallaxRelyOn) {
    forEachMap([&](const std::string& name) {
        const LevelMap& map = maps.get("LevelData/" + name);
        const auto count = [&](const char* category) {
            return std::ranges::count(map.dynamics, category, &Placement::category);
        };
        // This map lies in the grass folder but has the desert theme, and it holds no fuel
        // pickups.
        const bool chained = name == "grass/Level_21";
        // A timed map has 2 cans, the others 3. Together with the 30 coins checked next, that is
        // the full result finishTimed() records for a perfect theme in the progress tests.
        EXPECT_EQ(count("fuelPickup"), chained ? 0 : map.timed ? 2 : 3);
        // This and the next two checks read as "if, then": the left side makes them pass for maps
        // they do not concern.
        EXPECT_TRUE(!map.timed || count("spinningCoin") == 30) << count("spinningCoin") << " coins";
        EXPECT_TRUE(name != "grass/Level_20" || count("newLevelBomb") > 0);
        EXPECT_TRUE(name != "desert/Level_40" || count("endLevel40") > 0);

        // A set, because many tiles may share a decorationType and each must count once.
        Facts decorations;
        for (const TileRecord& tile : map.tiles) {
            if (tile.properties.isTrue("parallaxOK")) decorations.insert(tile.properties.text("decorationType", ""));
        }
        // The folder decides, except for the chained level, whose decorations are those of the
        // desert.
        const bool desert = chained || name.starts_with("desert");
        EXPECT_EQ(decorations, facts(desert ? "deadTree desertFern desertTank cloud" : "grass tree bush cloud"));
    });
}

TEST_F(ShippedMaps, AreWhatTheirSourcesCompileTo) {
    const auto sources = levelsource::levelFiles(CRAG_PROJECT_DIR "/assets");
    // Catches a map that has no source. The loop alone would not, since it starts from the
    // sources.
    EXPECT_EQ(sources.size(), shippedMaps().size());
    for (const auto& source : sources) {
        // Compares the whole text, so even a change of spacing in the compiler's output counts.
        // EXPECT_TRUE prints the hint on failure instead of both files in full.
        EXPECT_TRUE(source.compile() == textOf(resources / (source.map + ".json"))) << "run build/bake " << source.name;
    }
}

TEST_F(ShippedMaps, OpenInTiledWithAllTheirPictures) {
    // The process id keeps test processes that run at the same time from writing to the same
    // picture.
    const fs::path drawing = fs::path(testing::TempDir()) / fmt::format("crag-map-{}.png", getpid());
    forEachMap([&](const std::string& name) {
        const json map = json::parse(textOf(file(name)));
        for (const json& tileset : map["tilesets"]) {
            for (const json& tile : tileset["tiles"]) {
                // Image paths are relative to the folder of the map, not to resources.
                EXPECT_TRUE(fs::exists(file(name).parent_path() / tile["image"].get<std::string>())) << tile["image"];
            }
        }
        const auto command = fmt::format("QT_QPA_PLATFORM=offscreen tmxrasterizer --scale 0.1 '{}' '{}' 2>/dev/null",
                                         file(name).string(), drawing.string());
        // Needs tmxrasterizer on the search path. A failure ends the check for this map, because
        // file_size throws when there is no picture.
        ASSERT_EQ(std::system(command.c_str()), 0);
        constexpr auto largestBlankPicture = 1000U;  // Bytes.
        EXPECT_GT(fs::file_size(drawing), largestBlankPicture);
        // Removed after each map, so a picture left by one cannot pass for the next one's.
        fs::remove(drawing);
    });
}

TEST_F(ShippedMaps, TheChainedLevelKeepsItsLayout) {
    const json map = json::parse(textOf(file("grass/Level_21")));
    // Pairs of length and tile, row after row. The lengths add up to 126, the 21 x 6 cells of this
    // map, and the first pair is its empty top row.
    const std::pair<int, int> runs[]{{21, 0}, {2, 23}, {1, 32}, {18, 0}, {2, 43},  {1, 51},  {18, 0},
                                     {2, 53}, {19, 0}, {1, 33}, {1, 23}, {1, 32},  {11, 48}, {1, 1},
                                     {5, 48}, {1, 2},  {1, 23}, {1, 34}, {13, 43}, {6, 90}};
    std::vector<int> cells;
    for (const auto& [length, tile] : runs) cells.insert(cells.end(), length, tile);
    EXPECT_EQ(map["layers"][0]["data"], cells);

    std::vector<std::vector<int>> objects;
    for (const json& o : map["layers"][1]["objects"]) {
        objects.push_back({o["id"], o["gid"], o["x"], o["y"], o["width"], o["height"], o["rotation"]});
        EXPECT_EQ(json({o["name"], o["type"], o["shape"], o["visible"], o["properties"]}),
                  json::parse(R"(["", "", "rectangle", true, {}])"));
    }
    EXPECT_EQ(json(objects),
              json::parse("[[485,48,200,500,100,100,0], [486,48,2000,500,100,100,0], [487,48,1400,500,100,100,0]]"));

    std::vector<json> layers;
    for (const json& layer : map["layers"]) {
        // A tile layer has no "objects", so the default makes it count 0.
        layers.push_back({layer["name"], layer["properties"], layer["visible"], layer["opacity"], layer["offsetx"],
                          layer["offsety"], layer.value("objects", json::array()).size()});
    }
    EXPECT_EQ(json(layers), json::parse(R"([["Platforms", {}, true, 1, 0, 0, 0],
        ["Objects_NoGravity", {"maxHeight": "700"}, true, 1, 0, 0, 3],
        ["Objects_Gravity", {"maxHeight": "600"}, true, 1, 0, 0, 0],
        ["Objects_ActivityLayer", {}, true, 1, 0, 0, 0]])"));

    const auto header = [](const json& document) {
        return json({document["version"], document["tiledversion"], document["orientation"], document["renderorder"],
                     document["nextobjectid"]});
    };
    // The next object id is one above the highest in use, 487. The second map has another
    // tiledversion, so that field belongs to each map and is no constant.
    EXPECT_EQ(header(map), json::parse(R"(["1.1", "0.18.1", "orthogonal", "right-down", 488])"));
    EXPECT_EQ(header(json::parse(textOf(file("exampleLevel")))),
              json::parse(R"(["1.1", "0.14.2", "orthogonal", "right-down", 147])"));

    const LevelMap& level = maps.get("LevelData/grass/Level_21");
    // Of the 126 cells 76 are empty. The other 50 include the vehicle, the single dynamic
    // placement; the remaining 49 and the three objects make 52.
    EXPECT_EQ(level.statics.size(), 52U);
    EXPECT_EQ(level.dynamics.size(), 1U);
    EXPECT_TRUE(level.customPieces.empty());
}

}  // namespace
}  // namespace crag
