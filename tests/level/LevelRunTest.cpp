/*
 * Plays small levels, drawn as text, and checks how runs end, what a restart or stop puts back,
 * and how camera, tiles and time formatting behave. Most tests build a Course from a source, play
 * it, hold the right key or drive to an x position, then compare the game's state or run a script
 * of waits and expectations. Play comes before the driving, and results are read once the run has
 * finished or the script has waited for the next scene. Grid cells are 100 units wide, so a column
 * number gives an x position directly.
 */
#include "platform/base/Error.hpp"
#include "support/Course.hpp"

namespace crag {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Counted from 0, the cans are in columns 4, 7 and 10 and the flag in column 17. A drive to 1300
// has therefore passed the last can but not reached the flag at 1700. The newline at the end lets
// tests append further lines.
const std::string meadow = R"(
|....................|
|.V..C..C..C......P..|
|####################|
)";

TEST(LevelRun, EndsAtTheFlagBelowTheMapOrPastItsEdge) {
    // The second map has ground in columns 0 to 2 and then a gap up to the flag's column 15, so
    // the vehicle drops below the map. The third has no flag and solid ground, so it runs off the
    // right edge at 800.
    const std::tuple<std::string, bool, std::string> cases[]{
        {"|.V......P.|\n|##########|", true, ""},
        {"|.V.............P|\n|###............#|", false, "It's not the fall that kills you, but..."},
        {"|.V......|\n|########|", false, "You have fallen off the edge of the screen."},
    };
    for (const auto& [source, won, message] : cases) {
        SCOPED_TRACE(source);
        Course course(source);
        course.play();
        course.hold(Key::right);
        ASSERT_TRUE(course.runUntilFinished());
        EXPECT_EQ(course.won(), won);
        EXPECT_EQ(course.message(), message);
        // Only a won run has a time; a lost one must leave it empty.
        EXPECT_EQ(course.game().trackingTime.timePassed.has_value(), won);
        course.script("until scene = levelComplete");
    }
}

TEST(LevelRun, StopAndRestartPutEverythingBack) {
    Course course(meadow);
    const Vec2 start = course.position();
    // A streak is planted so that the restart has something to clear.
    course.game().common.winningStreak = {7};
    course.play();
    ASSERT_TRUE(course.driveTo(1300));
    course.script("expect cans = 3\nexpect texts = 00:03");
    course.script("restart\nwait 50\nexpect mode = play\nexpect cans = 0\nexpect texts = 00:00");
    // The restarted run has already been going for 50 ms, so the vehicle may have settled a
    // little. After the stop below nothing moves, and the position must match exactly.
    EXPECT_NEAR(course.position().x, start.x, 1);
    EXPECT_TRUE(course.game().common.winningStreak.empty());

    ASSERT_TRUE(course.driveTo(1300));
    course.script("stop\nwait 500\nexpect mode = design\nexpect cans = 0");
    EXPECT_EQ(course.position(), start);
    EXPECT_EQ(course.find("fuelPickup").size(), 3);
    EXPECT_EQ(course.level().layers.world->x(), 0);
}

TEST(LevelRun, ThreeCansFillTheGaugeAndTheTenthWinInARowIsAStreak) {
    Course course(meadow);
    // Nine wins are on record, and the win of this run makes the tenth.
    course.game().common.winningStreak = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    course.play();
    course.hold(Key::right);
    ASSERT_TRUE(course.runUntilFinished());
    course.settle();
    for (const auto earned : {Achievement::firstCan, Achievement::fullGauge, Achievement::winningStreak}) {
        EXPECT_TRUE(course.unlocked(earned)) << static_cast<int>(earned);
    }
}

TEST(LevelRun, CansTakenJustBeforeTheFlagStillEarnTheirAchievements) {
    // The cans fill the three cells right before the flag. Unlike the test above, this one does
    // not settle before it looks, so the achievements must be earned by the time the run is
    // finished.
    Course course("|.V..CCCP.|\n|#########|");
    course.play();
    course.hold(Key::right);
    ASSERT_TRUE(course.runUntilFinished());
    ASSERT_TRUE(course.won());
    for (const auto earned : {Achievement::firstCan, Achievement::fullGauge}) {
        EXPECT_TRUE(course.unlocked(earned)) << static_cast<int>(earned);
    }
}

TEST(LevelRun, ATimedLevelCountsDownAndItsTankRunsDry) {
    // The wall keeps the vehicle busy once it has taken the can.
    Course course("timed\n|......#.|\n|.V.Co.#.|\n|########|");
    // The attempt is counted when the level opens, before the countdown ends.
    EXPECT_EQ(course.game().progress.getTry(1), 1);
    EXPECT_THAT(course.texts(), Contains("Measured levels can only be attempted twice"));
    // The checks at 3900 and 4050 ms enclose the end of a countdown of about four seconds.
    course.script("wait 3900\nexpect running = false\nwait 150\nexpect running = true");

    course.hold(Key::right);
    // Not finishing is the expected result here. With the next wait, it pins the moment the tank
    // runs dry to between 10 and 12 seconds after the key goes down.
    EXPECT_FALSE(course.runUntilFinished(10s));
    course.script("expect cans = 1\nexpect coins = 1");
    EXPECT_TRUE(course.runUntilFinished(2s));
    EXPECT_EQ(course.message(), "You ran out of fuel!");
    course.script("until scene = levelCompleteTimed");
}

TEST(LevelRun, TheBombCarriesCansAndClockIntoTheChainedLevel) {
    // The bomb stands at 1200 and the last can ends at 1100, so the drive to 1100 collects all
    // three cans first. The last argument makes this level 20, which chains to level 21.
    Course course(meadow + "bomb 1200 200\n|####################|", {}, 20);
    course.play();
    ASSERT_TRUE(course.driveTo(1100));
    course.script(
        "key left down\nuntil vx < 10\nkey left up\nuntil level = 21\nuntil texts = Loading\nuntil running = true");
    course.script("expect texts = Level 20\nexpect cans = 3\nkey right down\nuntil result = won");
    EXPECT_GT(course.game().trackingTime.timePassed, 8s);
}

TEST(LevelRun, OnlyTheFallFromTheEndPlatformWinsLevelForty) {
    // The ground ends at 400 in both rounds, so the vehicle falls either way. Only the platform
    // decides whether that fall is a win and whether a time is stored for level 40.
    for (const bool hasPlatform : {true, false}) {
        const std::string source = "desert\n|............|\n|.V..........|\n|####........|\n|####........|\n";
        Course course(source + (hasPlatform ? "endPlatform 550 400" : ""), {}, 40);
        course.play();
        course.hold(Key::right);
        ASSERT_TRUE(course.runUntilFinished());
        EXPECT_EQ(course.won(), hasPlatform);
        course.script("until scene = levelComplete\nsettle");
        EXPECT_EQ(course.game().progress.getTime(40).has_value(), hasPlatform);
        EXPECT_EQ(course.engine().stage.root().position(), Vec2{});
    }
}

TEST(LevelRun, LeavingDuringTheLoadingCoverKeepsTheStoredPieces) {
    Course course(meadow + "offer plank", {.options = {.device = Device::android}});
    course.script("place plank 1300 100\nplay");
    course.game().navigation.go(scene::gameScene);
    course.wait(500ms);
    // The second visit is left after half a second. If it stored its pieces by then, the plank
    // placed on the first visit would be lost.
    course.game().navigation.goBack();
    course.script("until scene = levelComplete\nsettle");
    EXPECT_EQ(course.game().progress.getLevelPieces(1, 0)->size(), 1);
}

TEST(LevelRun, ANumberPastTheLastLevelLoadsTheFallbackMapInEitherTheme) {
    // Number 41 still has a map name of its own, while 42 gets the fallback whatever the theme.
    const std::tuple<int, Theme, std::string> cases[]{{41, Theme::desert, "LevelData/desert/Level_41"},
                                                      {42, Theme::grass, "LevelData/exampleLevel"},
                                                      {42, Theme::desert, "LevelData/exampleLevel"}};
    for (const auto& [number, theme, map] : cases) {
        SCOPED_TRACE(number);
        TestGame game;
        game.game().common.currentLevel = number;
        game.game().common.currentThemeOption = theme;
        game.game().navigation.go(scene::gameScene);
        ASSERT_TRUE(game.until([&] { return game.findLevel(); }));
        EXPECT_EQ(game.level().map.name, map);
    }
}

TEST(LevelRun, AnUnknownCategoryIsNamedAndCostsNoAttempt) {
    Course course("timed\n" + meadow);
    // The fault is planted in a copy of a good map, renamed to level 2 and put among the loaded
    // maps, so that openLevel(2) comes upon it. The map is timed, so an opening that went through
    // would count an attempt.
    LevelMap broken = course.level().map;
    broken.name = "LevelData/grass/Level_2";
    broken.dynamics.back().category = "dragon";
    course.game().maps.put(broken);
    EXPECT_THAT([&] { course.openLevel(2); }, testing::ThrowsMessage<Error>(HasSubstr("Level_2 is invalid")));
    EXPECT_EQ(course.game().progress.getTry(2), std::nullopt);
}

/// Where the vehicle is on each frame of a run that holds right to the end.
std::vector<Vec2> wayOfARun(Course& course) {
    std::vector<Vec2> way;
    Scope watching(course.engine().loop);
    watching.listen(course.stepped, [&] { way.push_back(course.position()); });
    course.play();
    course.hold(Key::right);
    EXPECT_TRUE(course.runUntilFinished());
    // Both runs share one Course, so the key must be up again before the second begins.
    course.release(Key::right);
    return way;
}

TEST(LevelRun, PlaysTheSameOnTheNextVisitAsOnTheFirst) {
    // The planks of a bridge meet the wheels and each other in many contacts, whose order the world's past could sway.
    Course course("|..............|\n|.V..........P.|\n|#####...######|\nbridge 500 230 width=300");
    const std::vector<Vec2> first = wayOfARun(course);
    course.script("until scene = levelComplete\nsettle");
    course.openLevel(1);
    const std::vector<Vec2> again = wayOfARun(course);
    // The mismatch search ends with the shorter list, so a run that merely stops earlier is caught
    // only by comparing the sizes.
    const auto [apart, _] = std::ranges::mismatch(first, again);
    EXPECT_TRUE(first.size() == again.size() && apart == first.end()) << "apart from frame " << apart - first.begin();
}

TEST(GenericTile, AMirroredOneKeepsItsFootprintAndItsBodyLiesOverIt) {
    Course course(meadow + "ramp200x100 1200 200 mirror");
    const float yOffset = course.level().yOffset;
    // Casts a ray straight down through the map and turns the first hit back into map coordinates
    // by taking off the level's offset.
    const auto surfaceAt = [&](float x) {
        return course.engine().physics.castRay({x, yOffset}, {x, yOffset + 300}).front().point.y - yOffset;
    };
    // Positions name the bottom left corner, so the ramp covers x 1200 to 1400 and y 100 to 200.
    // Mirrored, it is high on the left: 20 units in, the surface is at 100 + 20 / 2 = 110. At 1180
    // there is only the ground at 200.
    EXPECT_NEAR(surfaceAt(1220), 110, 2);
    EXPECT_NEAR(surfaceAt(1380), 190, 2);
    EXPECT_NEAR(surfaceAt(1180), 200, 2);
}

TEST(Camera, FollowsWithinTheMapAndYieldsToAPanUntilTheNextPress) {
    Course course(
        "|..............................|\n|.V............................|\n|##############################|");
    const Node& world = *course.level().layers.world;
    course.script("touch 0 began 700 300\ntouch 0 moved 600 250\ntouch 0 ended 600 250");
    // The finger moved 100 to the left and the world 200, so a pan counts double; the vertical
    // part of the drag is ignored.
    EXPECT_EQ(world.position(), (Vec2{-200, 0}));

    course.play();
    ASSERT_TRUE(course.driveTo(1200));
    EXPECT_NEAR(course.mapToScreen(course.position()).x, course.game().screen().center().x, 20);

    course.script("touch 0 began 100 300\ntouch 0 moved 1300 300\ntouch 0 ended 1300 300\nwait 100");
    // The drag of 1200 to the right would carry the world far past its start, so it is held at 0.
    // It also stays there during the wait, although the vehicle is near 1200.
    EXPECT_EQ(world.x(), 0);
    ASSERT_TRUE(course.driveTo(2600));
    // The map is 3000 wide, and its right edge may not come inside the screen. At a screen width
    // of 1200, x would stop at -1800.
    EXPECT_NEAR(world.x(), course.game().screen().width() - 3000, 0.01);
}

TEST(Camera, AMapNarrowerThanTheScreenStaysAtItsLeftEdge) {
    // The map is only 1000 wide. Aligning its right edge with that of a wider screen would give a
    // positive x and leave a gap on the left.
    Course course("|.V........|\n|##########|");
    course.play();
    ASSERT_TRUE(course.driveTo(800));
    EXPECT_EQ(course.level().layers.world->x(), 0);
}

TEST(TrackingTime, RoundsOnceToHundredths) {
    // 59996 ms rounds to 60.00 seconds, which must carry into the minutes. Rounding the hundredths
    // after splitting off the seconds would break this case.
    const std::pair<double, std::string> cases[]{
        {0, "00 00:00.00"}, {59600, "00 00:59.60"}, {59996, "00 01:00.00"}, {3723450, "01 02:03.45"}};
    for (const auto& [millis, text] : cases) {
        const FormattedTime time = formatTime(Millis{millis});
        EXPECT_EQ(time.hours + " " + time.shortForm() + "." + time.remainer, text);
    }
}

}  // namespace
}  // namespace crag
