/*
 * Drives whole games through their screens to check where the Android back key leads, and that
 * returnScene passes its parameters on.
 */
#include "Screens.hpp"

namespace crag {
namespace {

TEST(BackKey, LeadsOneStepTowardsTheMainMenuFromEveryScreen) {
    using namespace scene;
    const std::pair<std::string_view, std::string_view> steps[] = {
        {credits, mainMenu},          {options, mainMenu},     {levelSelect, mainMenu},
        {levelComplete, levelSelect}, {themeEnd, levelSelect}, {levelCompleteTimed, levelSelect},
    };
    for (const auto& [from, to] : steps) {
        Screens game(Device::android);
        // No step expects credits as its goal, so a screen that followed this value would fail.
        game.game().navigation.returnTo = credits;
        game.open(from);
        game.pressBack();
        EXPECT_EQ(game.sceneName(), to) << from;
        EXPECT_FALSE(game.engine().system.wantsToQuit());
    }
}

TEST(BackKey, ClosesThePromptFirstAndQuitsLast) {
    Screens game(Device::android);
    game.open(scene::options);
    game.press("Reset Everything");
    game.pressBack();
    EXPECT_EQ(game.sceneName(), scene::options);
    EXPECT_FALSE(game.shows("Yes"));
    // With the prompt gone, this press goes to the main menu and the next one asks to quit.
    game.pressBack();
    game.pressBack();
    EXPECT_TRUE(game.engine().system.wantsToQuit());
}

TEST(ReturnScene, HandsItsParametersToTheSceneBeforeIt) {
    Screens game;
    game.finish(1, 3, 10s);
    // The message can appear only if the scene before received it.
    game.open(scene::returnScene, {.isDead = true, .message = "Passed on"});
    EXPECT_TRUE(game.until([&] { return game.shows("Passed on"); }, 1s));
}

}  // namespace
}  // namespace crag
