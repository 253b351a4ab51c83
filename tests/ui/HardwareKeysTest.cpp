#include "support/BareGame.hpp"
#include "ui/HardwareKeys.hpp"

namespace crag {
namespace {

class HardwareKeysTest : public BareGame {
protected:
    HardwareKeysTest() {
        for (const auto name :
             {scene::mainMenu, scene::options, scene::gameScene, scene::levelComplete, scene::questionPromptScene}) {
            scenes.add(name, [this](const SceneSetup& setup) {
                // Kept for the tests, which read here what the latest scene was opened with.
                params = std::any_cast<SceneParams>(setup.params);
                return std::make_unique<Scene>(setup);
            });
        }
        open(scene::mainMenu);
    }

    void open(std::string_view name) {
        game->navigation.go(name);
        wait(1s);
    }

    // Leaves the key down; press() lets it go and steps one frame more, in which the release takes
    // effect.
    void hold(Key key, Millis time) {
        input.key(key, true);
        wait(time);
    }

    void press(Key key, Millis time = frameTime) {
        hold(key, time);
        input.key(key, false);
        engine->step();
    }

    /// The opacity of the pop-up, when there is one.
    std::optional<float> popUp() const {
        // The pop-up is told by being one node more on the stage than the scenes have, and by
        // lying on top.
        const auto& nodes = engine->stage.root().children();
        EXPECT_LE(nodes.size(), nodesOfScenes + 1);
        return nodes.size() > nodesOfScenes ? std::optional{nodes.back()->alpha()} : std::nullopt;
    }

    // These refer into the engine and the game, so a test of this class must not quit or launch
    // again.
    Scenes& scenes = engine->scenes;
    Input& input = engine->stage.input;
    int& volume = game->settings.masterVolume;
    const std::size_t nodesOfScenes = engine->stage.root().children().size();
    SceneParams params;
    HardwareKeys keys{*game};
};

TEST_F(HardwareKeysTest, BackWalksBackThroughTheScreensAndFinallyQuits) {
    open(scene::gameScene);
    game->navigation.returnTo = scene::levelComplete;
    game->navigation.returnToOptions = SceneParams{.message = "Exit Level?"};
    // Holding the key does nothing yet: the step back comes with the release.
    hold(Key::back, 1s);
    EXPECT_EQ(scenes.currentName(), scene::gameScene);

    press(Key::back);
    press(Key::back);  // During the fade.
    wait(2s);
    EXPECT_EQ(scenes.currentName(), scene::levelComplete);
    EXPECT_EQ(params.message, "Exit Level?");

    game->navigation.returnTo = scene::mainMenu;
    press(Key::back);
    wait(1s);
    // The message went with the first return alone and does not come along again.
    EXPECT_EQ(params.message, std::nullopt);
    EXPECT_FALSE(engine->system.wantsToQuit());
    press(Key::back);
    EXPECT_TRUE(engine->system.wantsToQuit());
}

TEST_F(HardwareKeysTest, BackClosesAnOverlayAndStaysOnItsScreen) {
    open(scene::options);
    game->navigation.showOverlay(scene::questionPromptScene, {}, 400ms);
    wait(1s);
    press(Key::back);
    EXPECT_EQ(scenes.overlayName(), "");
    wait(1s);
    EXPECT_EQ(scenes.currentName(), scene::options);
}

TEST_F(HardwareKeysTest, AVolumeKeyRampsWithinTheLimitsAndStoresOnRelease) {
    int updates = 0;
    Scope listening{engine->loop};
    listening.on<UpdateVolume>([&] { ++updates; });
    volume = 95;
    hold(Key::volumeUp, 10 * frameTime);
    EXPECT_EQ(volume, 100);
    // One update for each step from 96 to 100, and none for the five frames spent at the limit.
    EXPECT_EQ(updates, 5);

    // The other key is still down, and the later one wins: 30 frames take 100 to 70. That is heard
    // at once, while the file still says 100.
    hold(Key::volumeDown, 30 * frameTime);
    EXPECT_FLOAT_EQ(engine->audio.masterVolume(), 0.7f);
    EXPECT_EQ(stored("settings.json")["masterVolume"], 100);
    // Ends the ramp although volume down is still held, so the volume stays at 70 through the next
    // second.
    input.key(Key::volumeUp, false);
    wait(1s);
    EXPECT_EQ(volume, 70);
    EXPECT_EQ(stored("settings.json")["masterVolume"], 70);
}

TEST_F(HardwareKeysTest, ThePopUpStaysWhileAKeyIsHeldAndForTwoSecondsMore) {
    hold(Key::volumeDown, 500ms);
    EXPECT_LT(popUp(), 1);
    engine->step();
    EXPECT_EQ(popUp(), 1);
    press(Key::volumeDown, 5s);
    EXPECT_EQ(volume, 0);
    // One frame less, because press() has already stepped one after the release.
    wait(2s - frameTime);
    EXPECT_EQ(popUp(), 1);
    wait(250ms);
    // Half gone after a quarter of a second, so the whole fade takes half a second.
    EXPECT_NEAR(popUp().value(), 0.5, 0.01);

    press(Key::volumeUp);
    // The new press brings the fading pop-up back to full and starts its time afresh.
    wait(2400ms);
    EXPECT_EQ(popUp(), 1);
    wait(600ms);
    EXPECT_EQ(popUp(), std::nullopt);
}

TEST_F(HardwareKeysTest, ThePopUpMakesWayForTheOptionsScreen) {
    press(Key::volumeDown, 100ms);
    game->post(OptionsScreen{});
    open(scene::options);
    EXPECT_EQ(popUp(), std::nullopt);
    press(Key::volumeDown, 100ms);
    // Each press takes off six, one for each frame it lasts: 100, 94, 88. The key goes on working
    // without its pop-up.
    EXPECT_EQ(volume, 88);
    EXPECT_EQ(popUp(), std::nullopt);
}

TEST_F(HardwareKeysTest, ThePopUpsSliderChangesTheSettingAlone) {
    press(Key::volumeDown);
    wait(1s);
    input.touch(0, Phase::began, {1020, 425});
    input.touch(0, Phase::moved, {600, 425});
    input.touch(0, Phase::ended, {600, 425});
    wait(1s);
    EXPECT_NEAR(volume, 50, 2);
    EXPECT_EQ(stored("settings.json")["masterVolume"], volume);
    // Still the 0.99 that the one frame of volume down left: the slider moves the setting and the
    // file, not the sound.
    EXPECT_FLOAT_EQ(engine->audio.masterVolume(), 0.99f);
}

}  // namespace
}  // namespace crag
