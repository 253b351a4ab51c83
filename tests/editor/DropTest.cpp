/*
 * Drops, drags and flicks design pieces on a flat course and checks where they end up. Scripts and
 * the Designer set up the pieces, raw touches play the finger, and corners are read back in map
 * units. A new piece that may not lie where it is dropped is refused with an error, while a placed
 * one returns to its last valid place. The count left in the palette has to agree with the pieces
 * on the map.
 */
#include "Workbench.hpp"

namespace crag {
namespace {

// Nine of each are more than any test uses, so a refusal never comes from an empty palette.
constexpr auto obstacles = R"(
    offer plank 9
    offer speedPad 9
    hazard 1500 900 width=300 height=200
    can 2100 900
    coin 2500 900)";

TEST(Drop, ANewPieceStaysOnlyWhereItMayLie) {
    struct Case {
        const char* what;
        const char* kind;
        Vec2 corner;
        bool allowed;
    };
    // The corner is the lower left one and y grows downwards. A plank is 200 by 25, so at y 1197
    // it covers 1172 to 1197 and clears the ground at 1200, while at 1205 it reaches 5 units into
    // it. At y 5 a strip of it is still on the map, at -5 none.
    constexpr Case cases[]{
        {"just above the ground", "plank", {600, 1197}, true},
        {"in the ground", "plank", {600, 1205}, false},
        {"on the vehicle", "plank", {150, 1170}, false},
        {"on another piece", "plank", {1000, 710}, false},
        {"on a coin", "plank", {2450, 890}, false},
        {"in a no-build zone", "plank", {1400, 800}, false},
        {"partly above the map", "plank", {600, 5}, true},
        {"wholly above the map", "plank", {600, -5}, false},
        {"on a collision-safe object", "plank", {2050, 880}, true},
        {"on a collision-safe piece", "plank", {3000, 680}, true},
        {"collision-safe on another piece", "fastForward", {950, 720}, true},
        {"collision-safe in the ground", "fastForward", {900, 1260}, true},
        {"collision-safe in a no-build zone", "fastForward", {1600, 850}, false},
        {"collision-safe in the bottom row", "fastForward", {900, 1345}, false},
    };
    Workbench bench(obstacles);
    for (const auto& [what, kind, corner, allowed] : cases) {
        SCOPED_TRACE(what);
        // Each case starts from the same two pieces, so no drop can disturb the next case.
        bench.script("clear\nplace plank 900 700\nplace fastForward 3050 700");
        const auto drop = [&] { bench.designer().place(kind, corner); };
        if (allowed) {
            drop();
            EXPECT_THAT(bench.cornerOf(*bench.pieces().back()), IsAt(corner));
        } else {
            EXPECT_THAT(drop, IsRefused("refused the drop"));
        }
        EXPECT_EQ(bench.pieces().size(), allowed ? 3u : 2u);
        // Of the nine offered, the script has already used one of each kind, which leaves 8, or 7
        // after an allowed drop.
        EXPECT_EQ(bench.remaining(kind), allowed ? 7 : 8);
    }
}

TEST(Drop, APlacedPieceShowsRedWhereItMayNotLieAndGoesBackToWhereItLastLay) {
    Workbench bench(obstacles);
    // The move makes the last valid place differ from the first one, so going back to 900 would be
    // noticed.
    bench.script("place plank 900 700\nmove 900 700 1200 700");
    const auto piece = bench.pieces().front();
    bench.touch(0, Phase::began, bench.mapToScreen({1300, 690}));
    bench.touch(0, Phase::moved, bench.mapToScreen({1300, 800}));
    EXPECT_EQ(piece->marking(), DesignPiece::Marking::selected);
    // The finger holds the plank 100 right of its corner and 10 above it, so the corner is now at
    // (1500, 810), inside the hazard.
    bench.touch(0, Phase::moved, bench.mapToScreen({1600, 800}));
    EXPECT_EQ(piece->marking(), DesignPiece::Marking::refused);
    bench.touch(0, Phase::ended, bench.mapToScreen({1600, 800}));
    EXPECT_EQ(piece->marking(), DesignPiece::Marking::none);
    EXPECT_THAT(bench.cornerOf(*piece), IsAt(Vec2{1200, 700}));

    // The rebuild reads the records, which must not have kept the refused place either.
    bench.rebuild();
    EXPECT_THAT(bench.cornerOf(*bench.pieces().front()), IsAt(Vec2{1200, 700}));
}

TEST(Drop, AFlickWithinOneFrameIsJudgedWhereTheFingerLeaves) {
    Workbench bench(obstacles);
    bench.script("place plank 1200 700");
    const auto flick = [&](Vec2 from, Vec2 to) {
        // The press goes straight to the stage's input, so that the release follows within the
        // same frame and no move is seen between them.
        bench.engine().stage.input.touch(0, Phase::began, bench.mapToScreen(from));
        bench.touch(0, Phase::ended, bench.mapToScreen(to));
        return bench.cornerOf(*bench.pieces().front());
    };
    EXPECT_THAT(flick({1300, 690}, {1600, 800}), IsAt(Vec2{1200, 700}));
    EXPECT_THAT(flick({1300, 690}, {1000, 590}), IsAt(Vec2{900, 600}));
}

TEST(Drop, OnTheStripGivesThePieceBack) {
    Workbench bench(obstacles);
    bench.script("place plank 900 300");
    bench.touch(0, Phase::began, bench.mapToScreen({1000, 290}));
    // The strip belongs to the screen and not to the map, so this point is not converted.
    bench.touch(0, Phase::ended, {700, bench.game().screen().height() - 150});
    EXPECT_TRUE(bench.pieces().empty());
    EXPECT_EQ(bench.remaining("plank"), 9);
}

TEST(Drop, AThinPieceIsCaughtFromBesideItButNotThroughANeighbour) {
    Workbench bench(obstacles);
    bench.script("place plank 900 700\nplace plank 900 730");
    const auto upper = bench.pieces().front();
    const auto drag = [&](Vec2 from, Vec2 to) {
        bench.touch(0, Phase::began, bench.mapToScreen(from));
        bench.touch(0, Phase::ended, bench.mapToScreen(to));
        return bench.cornerOf(*upper);
    };
    // The upper plank covers y 675 to 700 and the lower one 705 to 730. A touch at 690 is near
    // both but has to take the one it lies on.
    EXPECT_THAT(drag({1000, 690}, {1000, 490}), IsAt(Vec2{900, 500}));
    // The plank's upper edge is now at 475. A touch 35 units above it still catches the piece, one
    // 40 units above it does not.
    EXPECT_THAT(drag({1000, 440}, {1050, 440}), IsAt(Vec2{950, 500}));
    EXPECT_THAT(drag({1050, 435}, {1100, 435}), IsAt(Vec2{950, 500}));
}

TEST(Drop, ScriptsCarryAPieceAcrossTheMapOnEveryScreen) {
    for (const Vec2 screen : {Vec2{800, 480}, {1024, 768}, {2560, 1080}}) {
        Workbench bench(obstacles, {.options = {.screen = screen}});
        // The plank's center is (3890, 17.5) and stays there during the turn. Gripped exactly
        // there, the upright plank lands with its center on the target, reaching down to 1190,
        // just above the ground.
        bench.script("place plank 3790 30\nrotate 3890 20 90\nmove 3890 17.5 30 1090");
        EXPECT_THAT(bench.boundsOnMap(*bench.pieces().front()).center(), IsAt(Vec2{30, 1090}));
        bench.script("delete 30 1090");
        EXPECT_EQ(bench.remaining("plank"), 9);
    }
}

}  // namespace
}  // namespace crag
