/*
 * Checks the results of plain levels and the page at the end of a theme. A test hands cans and
 * time to finish, which opens the results directly, and then reads the texts, the stored records
 * and the scene that a button leads to. Thirty seconds for each can missed out of three are added
 * before a time is stored, and the expected times are these sums. Where one game serves several
 * runs, progress carries over, so their order matters.
 */
#include "Screens.hpp"

namespace crag {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// The run ends while level 21 is current, yet its cans and time belong to level 20.
const SceneParams chainedRun{.justStartNextLevel = true, .levelTitle = "Level 20"};
const SceneParams lostRun{.isDead = true};

TEST(LevelComplete, AddsThirtySecondsForEachMissedCanStepByStep) {
    Screens game;
    game.finish(4, 1, 12340ms);
    EXPECT_EQ(game.game().progress.getTime(4), 72340ms);
    EXPECT_EQ(game.recordOf(4).cans, 1);

    // Read one second apart: 12.34 grows by 30 for each of the two missed cans. The repeated last
    // value shows that the clock then stands still.
    for (const char* shown : {"00:12", "00:42", "01:12", "01:12"}) {
        game.wait(600ms);
        EXPECT_THAT(game.texts(), IsSupersetOf({shown, ".34"}));
        game.wait(400ms);
    }
    EXPECT_THAT(game.texts(), Contains(":30").Times(2));
}

TEST(LevelComplete, KeepsTheBestCansAndTheBestTime) {
    struct Run {
        int cans;
        std::optional<Millis> time;
        SceneParams params;
        int bestCans;
        Millis bestTime;
    };
    // The runs build on each other. Two cans in 20 seconds score 20 + 30 = 50; none in 5 seconds
    // score 95 and change nothing. The lost run would win on both counts if it were booked. The
    // run without a time raises the cans to 3 but leaves the 50 seconds.
    const Run runs[] = {
        {2, 20s, {}, 2, 50s}, {0, 5s, {}, 2, 50s},  {3, 1s, lostRun, 2, 50s}, {1, 1s, {.paused = true}, 2, 50s},
        {3, {}, {}, 3, 50s},  {3, 45s, {}, 3, 45s},
    };
    for (const int level : {7, 40}) {
        Screens game;
        for (const Run& run : runs) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", run " << &run - runs);
            game.finish(level, run.cans, run.time, run.params);
            EXPECT_EQ(game.recordOf(level).cans, run.bestCans);
            EXPECT_EQ(game.game().progress.getTime(level), run.bestTime);
        }
    }
}

TEST(LevelComplete, OffersTheWayOnByTheThirdButtonRule) {
    struct Case {
        int level;
        int cans;
        SceneParams params;
        int grassCans;
        int desertCans;
        std::string button;
    };
    // The cans that matter are those of the level's own theme. At level 19, 39 cans and one more
    // from the run reach the 40 that level 20 asks for. After a chained run only the cans earned
    // before it count: 39 offer nothing although the run brings three, while 40 offer the way on
    // even if it brings none. An empty button means that neither label may show.
    const Case cases[] = {
        {18, 1, {}, 0, 0, "Next"},       {18, 0, {}, 0, 0, "Skip"},
        {18, 3, lostRun, 0, 0, "Skip"},  {19, 0, {}, 39, 40, ""},
        {19, 1, {}, 39, 0, "Next"},      {20, 3, {}, 57, 0, ""},
        {21, 3, chainedRun, 39, 40, ""}, {21, 0, chainedRun, 40, 0, "Next"},
        {21, 1, {}, 0, 0, "Next"},       {38, 1, {}, 0, 0, "Next"},
        {39, 0, {}, 57, 39, ""},         {39, 0, {}, 0, 40, "Skip"},
        {40, 3, {}, 57, 39, ""},         {40, 3, {}, 0, 40, "Next"},
    };
    Screens game;
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        game.game().progress.resetData();
        game.earn(Theme::grass, each.grassCans);
        game.earn(Theme::desert, each.desertCans);
        game.finish(each.level, each.cans, 10s, each.params);
        for (const char* label : {"Next", "Skip"}) EXPECT_EQ(game.shows(label), label == each.button) << label;
    }
}

TEST(LevelComplete, BooksTheChainedRunForLevelTwentyAndLeadsOnFromThere) {
    struct Case {
        const char* button;
        std::string_view scene;
        Theme theme;
        int level;
    };
    for (const Case& each :
         {Case{"Menu", scene::levelSelect, Theme::grass, 21}, Case{"Repeat", scene::gameScene, Theme::grass, 20},
          Case{"Next", scene::themeEnd, Theme::desert, 21}}) {
        SCOPED_TRACE(each.button);
        Screens game;
        game.earn(Theme::grass, 40);
        game.finish(21, 2, 10s, chainedRun);
        EXPECT_TRUE(game.shows("20"));
        EXPECT_EQ(game.recordOf(20).cans, 2);
        EXPECT_EQ(game.recordOf(21).cans, 0);
        EXPECT_EQ(game.game().progress.getAllTime(), (std::map<int, Millis>{{20, 40s}}));

        game.press(each.button);
        EXPECT_EQ(game.sceneName(), each.scene);
        EXPECT_EQ(game.common().currentThemeOption, each.theme);
        EXPECT_EQ(game.common().currentLevel, each.level);
        EXPECT_EQ(game.engine().stage.background, themeColours(each.theme).background);
    }
}

TEST(LevelComplete, SendsTheScoredTimeToTheLeaderboardOfTheRunsLevel) {
    for (const bool timed : {false, true}) {
        Screens game(Device::android);
        game.app().online().gpgs.login({.callback = [] {}});
        game.wait(3s);
        // Both runs come to 40 seconds: 20 plus two missed coins at 10 each, and 10 plus one
        // missed can at 30.
        timed ? game.finishTimed(6, 1, 28) : game.finish(21, 2, 10s, chainedRun);
        game.wait(200ms);
        game.press(game.game().screen().size - Vec2{90, 50});
        game.wait(1s);
        EXPECT_THAT(game.texts(), IsSupersetOf({timed ? "Level 6" : "Level 20", "00:40.00"}));
    }
}

TEST(LevelComplete, NextPressedTwiceMovesOnOneLevel) {
    Screens game;
    game.finish(1, 3, 10s);
    const Vec2 next = game.game().screen().center() + Vec2{150, 120};
    // A tap does not wait for the change of scene, so the second touch follows while the first is
    // still being carried out. Counting both would lead to level 3.
    game.tap(next);
    game.press(next);
    EXPECT_EQ(game.sceneName(), scene::gameScene);
    EXPECT_EQ(game.common().currentLevel, 2);
}

TEST(LevelComplete, ShowsAnInterstitialNowAndThenButNeverAfterTheSparedLevels) {
    Screens game(Device::android);
    const auto interstitialsAfter = [&](int level) {
        game.adverts().interstitials = 0;
        for (int run = 0; run < 24; ++run) {
            game.finish(level, 0, {}, lostRun);
            game.wait(1s);
        }
        return game.adverts().interstitials;
    };
    for (const int level : {1, 2, 3, 20, 40}) EXPECT_EQ(interstitialsAfter(level), 0) << level;
    // Only bounds are checked for the 24 lost runs: some adverts, but fewer than 14.
    EXPECT_THAT(interstitialsAfter(4), testing::AllOf(testing::Gt(0), testing::Lt(14)));

    EXPECT_TRUE(game.adverts().banner);
    game.press("Menu");
    EXPECT_FALSE(game.adverts().banner);
}

TEST(ThemeEnd, LeadsIntoTheDesertAfterTheGrassAndNowhereAfterTheDesert) {
    Screens game;
    game.earn(Theme::grass, 40);
    game.earn(Theme::desert, 40);

    game.finish(40, 3, 10s);
    game.press("Next");
    EXPECT_TRUE(game.shows("Levels 1 - 40"));
    EXPECT_FALSE(game.shows("Next"));

    game.finish(21, 3, 10s, chainedRun);
    game.press("Next");
    EXPECT_TRUE(game.shows("Levels 1 - 20"));
    game.press("Next");
    EXPECT_EQ(game.sceneName(), scene::gameScene);
    EXPECT_EQ(game.common().currentLevel, 21);
}

}  // namespace
}  // namespace crag
