/*
 * Checks which levels the level select opens, when its arrow leads on to the desert, and how it
 * sums up cans and times. Cans are stored before the scene is opened, and it is opened again after
 * they change.
 */
#include "Screens.hpp"

namespace crag {
namespace {

/// Level with the middle of the totals, which hang from the line 120 above the bottom.
Vec2 nextArrow(Screens& game) {
    return game.game().screen().size - Vec2{150, 90};
}

TEST(LevelSelect, OpensTheLastLevelWithFortyCansOfTheWholeTheme) {
    struct Case {
        int earlierCans;
        int ownCans;
        bool open;
    };
    // A can on level 20 itself counts towards the 40: 39 earlier ones and 1 of its own open it.
    for (const Case& each : {Case{39, 0, false}, Case{40, 0, true}, Case{39, 1, true}}) {
        Screens game;
        game.earn(Theme::grass, each.earlierCans);
        game.earnOn(20, each.ownCans);
        game.open(scene::levelSelect);
        game.press("20");
        EXPECT_EQ(game.sceneName(), each.open ? scene::gameScene : scene::levelSelect) << each.earlierCans;
    }
}

TEST(LevelSelect, LeadsToTheDesertOnceTheLastGrassLevelHasACanAndStaysThere) {
    const TemporaryFolder documents;
    {
        Screens game(Device::desktop, documents.path());
        game.earn(Theme::grass, 40);
        game.open(scene::levelSelect);
        game.press(nextArrow(game));
        EXPECT_EQ(game.common().currentThemeOption, Theme::grass);

        game.earnOn(20, 1);
        game.open(scene::levelSelect);
        game.press(nextArrow(game));
        EXPECT_TRUE(game.until([&] { return game.shows("40"); }, 2s));
        EXPECT_EQ(game.engine().stage.background, themeColours(Theme::desert).background);
    }
    // A second game on the same folder, started after the first is destroyed, must come up on the
    // desert page from what was stored.
    Screens game(Device::desktop, documents.path());
    game.open(scene::levelSelect);
    EXPECT_TRUE(game.shows("21"));
    game.press(Vec2{150, nextArrow(game).y});
    EXPECT_TRUE(game.until([&] { return game.shows("= 41 / 40"); }, 2s));
}

TEST(LevelSelect, SumsUpPlainAndTimedLevels) {
    Screens game;
    game.finish(1, 2, 15250ms);
    game.finishTimed(6, 2, 27);
    game.press("Menu");
    // 15.25 + 30 and 20 + 30 seconds make 95.25, shown as 01:35. The cans are 2 from the plain
    // level and 2 + 2 from the timed one, whose 27 coins hold two full tens.
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"00:45.", "25", "00:50.", "27", "= 6 / 40", "= 01:35"}));
}

}  // namespace
}  // namespace crag
