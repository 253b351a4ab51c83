/*
 * Compiles short level sources and checks the level maps that come out: ground tiles, placed
 * objects, offered pieces, and the messages for faulty sources. The fixture sends each source
 * through compileLevel and hands the resulting text to readLevelMap, so these tests also need the
 * loader to accept what the compiler writes. Placements are then turned into short lines of text
 * that can be compared in drawing order. The test of faults calls compileLevel directly, since
 * nothing is left to load.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/Art.hpp"
#include "content/LevelMap.hpp"
#include "levelsource/Compile.hpp"
#include "levelsource/Kind.hpp"
#include "platform/display/Pictures.hpp"

namespace crag::levelsource {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

const std::string flat = "|V...|\n|####|\n";

class CompileTest : public testing::Test {
protected:
    LevelMap compile(const std::string& source) { return readLevelMap("test", compileLevel(source), art); }

    /// Such as "slope27 300,200 mirrored", back to front. Ground variants count as their plain cell.
    static std::vector<std::string> describe(const std::vector<Placement>& placements) {
        std::vector<std::string> lines;
        for (const Placement& p : placements) {
            // Cuts the theme's prefix, so "meadow_inner" becomes "inner". A type without an
            // underscore stays whole, since npos + 1 wraps round to 0.
            std::string name = p.type.substr(p.type.find('_') + 1);
            // Only these four names lose their last digit; the numbers in names such as slope45
            // belong to the shape and must stay.
            if (std::set<std::string>{"t2", "t3", "inner2", "inner3"}.contains(name)) name.pop_back();
            lines.push_back(fmt::format("{} {},{}{}", name, p.position.x, p.position.y, p.mirrored ? " mirrored" : ""));
        }
        return lines;
    }

    const std::string resources = CRAG_PROJECT_DIR "/resources";
    Pictures pictures{resources, false};
    // Declared last because it is built from the two members above.
    Art art{resources, pictures};
};

TEST_F(CompileTest, TilesGroundByItsNeighbours) {
    const LevelMap map = compile(R"(bare
        |V./#\\.......#|
        |#######%%%~~##|
        |##############|
        |#F.7#........#|)");
    // Positions are bottom left corners in cells of 100, so column 2 of the top row is 200,100.
    // One slash makes a slope45 in one cell, while the two backslashes make a single slope27 from
    // 400 to 600, listed once at 400. Tiles not named here are not checked.
    EXPECT_THAT(describe(map.statics),
                IsSupersetOf({"t 0,200", "slope45 200,100", "foot45 200,200", "t 300,100", "inner 300,200",
                              "slope27 400,100 mirrored", "foot27 400,200 mirrored", "mudEnd 700,200", "mud 800,200",
                              "mudEnd 900,200 mirrored", "waterEnd 1000,200", "waterEnd 1100,200 mirrored",
                              "waterMain 1050,130", "tl 1300,100", "ceiling45 100,400", "b 200,300",
                              "ceiling45 300,400 mirrored", "r 400,400", "l 1300,400"}));
}

TEST_F(CompileTest, DrawsTheCaveBehindTheGroundAndThingsBesideIt) {
    const LevelMap map = compile("|####|\n|V:/#|\n|####|");
    const auto statics = describe(map.statics);
    // Gives the index in drawing order; a lower one is drawn earlier and so lies behind.
    const auto place = [&](const char* line) { return std::ranges::find(statics, line) - statics.begin(); };
    EXPECT_THAT(statics, IsSupersetOf({"cave 0,200", "cave 200,200", "slope45 200,200"}));
    EXPECT_LT(place("cave 200,200"), place("slope45 200,200"));
    EXPECT_THAT(describe(map.dynamics), ElementsAre("player 0,200"));
}

TEST_F(CompileTest, PlacesRowsPairsAndTurnedThings) {
    // The coins run evenly from x 100 to 300, and arc=40 lifts the middle one from 68 to 28. Each
    // is placed 17 to the left of its point and 18 below it. Inside the quotes, the hash starts no
    // comment and the equals sign makes no property, while the backslash and n become a line
    // break.
    const LevelMap map = compile(R"(
        |V..<|
        |####|
        coins 3 100 50 300 50 arc=40
        gondola 0 100 300 100 speed=90
        gondola 0 200 300 200
        plank 5 6 mirror loose  # a comment
        sign 0 0 "A # B\nC=D")");
    ASSERT_THAT(describe(map.dynamics),
                ElementsAre("player 0,100", "spinningCoin 83,68", "spinningCoin 183,28", "spinningCoin 283,68",
                            "gondola 0,100", "gondola 300,100 mirrored", "gondola 0,200", "gondola 300,200 mirrored",
                            "plank 5,6 mirrored", "1 388,13"));
    std::string pairs;
    for (const Placement& each : map.dynamics) pairs += each.properties.text("pairID", "");
    // Each gondola line makes two placements with one pairID, and the next line gets a new number.
    // Everything else adds the empty default.
    EXPECT_EQ(pairs, "1122");
    EXPECT_EQ(map.dynamics.back().rotation, 180);
    EXPECT_EQ(map.statics.back().properties.text("words"), "A # B\nC=D");
}

TEST_F(CompileTest, ReachesEveryBuilderInTheLayerWhereItLasts) {
    // What these kinds need besides a position; a hazard without a height, for example, is
    // refused.
    const std::map<std::string, std::string> extras{{"sign", "\"Hello\""},
                                                    {"gondola", "300 100"},
                                                    {"bridge", "width=100"},
                                                    {"fire", "width=100"},
                                                    {"hazard", "width=9 height=9"}};
    for (const std::string theme : {"grass\n", "desert\n"}) {
        std::string source = theme + flat + "thicket 0 0\n";
        for (const Kind& kind : objectKinds()) {
            // The grid already holds the vehicle.
            if (kind.name == "vehicle") continue;
            source += fmt::format("{} 0 100 {}\n", kind.name, extras.contains(kind.name) ? extras.at(kind.name) : "");
        }
        const LevelMap map = compile(source);
        std::set<std::string> lasting;
        std::set<std::string> rebuilt;
        for (const Placement& each : map.statics) lasting.insert(each.category);
        for (const Placement& each : map.dynamics) rebuilt.insert(each.category);
        EXPECT_THAT(lasting,
                    ElementsAre("checkeredFlag", "doubleBuilder", "genericBuilder", "hazard", "waterMain", "words"));
        // Counts distinct categories, not placements, so a builder new to the rebuilt layer
        // changes this number.
        EXPECT_EQ(rebuilt.size(), 24U);
    }
}

TEST_F(CompileTest, OffersPiecesAndGroupsLaunchers) {
    const LevelMap map =
        compile(flat + "offer plank 2\noffer speedPad\noffer launcher\noffer poweredLauncher range=50");
    EXPECT_EQ(map.customPieces.at("plank").size(), 2U);
    EXPECT_EQ(map.customPieces.at("1").size(), 1U);
    // Both launchers are filed under one key and told apart by dragIndex; their groups must differ
    // as well.
    const auto& launchers = map.customPieces.at("cannon");
    ASSERT_EQ(launchers.size(), 2U);
    EXPECT_EQ(launchers[0].text("dragIndex"), "userNormal");
    EXPECT_EQ(launchers[1].text("dragIndex"), "userPowered");
    EXPECT_NE(launchers[0].text("seperateDesignElementGroup"), launchers[1].text("seperateDesignElementGroup"));
}

TEST_F(CompileTest, KeepsInnerGroundSolidWhereSomethingCouldBePutInside) {
    const auto isHollow = [&](const std::string& more) {
        // The extra row puts ground beneath the surface row, which yields the inner tile that the
        // search relies on. The mere presence of the property counts as hollow, whatever its
        // value.
        const auto tiles = compile(flat + "|####|\n" + more).tiles;
        return std::ranges::find(tiles, "meadow_inner", &TileRecord::type)->properties.has("hasPhysics");
    };
    EXPECT_TRUE(isHollow(""));
    EXPECT_FALSE(isHollow("offer plank"));
    EXPECT_FALSE(isHollow("vortex 0 0"));
}

TEST_F(CompileTest, NamesTheLineOfAFault) {
    const std::pair<std::string, const char*> cases[]{
        {"|V.|\n|###|", "a.level:2: this row has 3 cells"},
        {"|V?|", "a.level:1: column 2 (x 100): '?' stands for nothing"},
        {"|..|", "0 vehicles"},
        {"|V///#|", "1, 2 or 4 cells"},
        {"|V/.|", "high end"},
        {"|V..|\n|#%#|", "two cells wide"},
        {"level 2\n" + flat, "a.level:2: the grid is 4 x 2, but this level is 25 x 5"},
        {"level 2\ntimed", "a.level:2: the catalogue fixes"},
        {"level 8\ntile rocks speed=1", "the catalogue fixes the tile rocks"},
        {flat + "cactus 0 0", "a.level:3: this theme has nothing named \"cactus\""},
        {flat + "cannon 0 0 mode=follow", "cannon has no property mode"},
        {flat + "cannon 0 0 cannonMode=chase", "one of: normal, follow"},
        {flat + "lift 0 0 rotation=90", "lift has no property rotation"},
        {flat + "lift 0 O", "\"O\" is no number"},
        {flat + "bridge 0 0 width=110", "multiple of 25"},
        {flat + "hazard 0 0 width=100", "needs height"},
        {flat + "offer crusher", "cannot offer crusher"},
        {flat + "sign 0 0 \"Hello", "quote is not closed"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { compileLevel(fault.first, "a.level"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace crag::levelsource
