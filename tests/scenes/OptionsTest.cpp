/*
 * Drives the options page by touch and by volume keys and checks the settings behind it. That
 * toggles and volumes are stored is proved by a second game on the same folder. The effect of a
 * reset is read from the progress and settings of the same game, once the prompt has closed.
 */
#include "Screens.hpp"

namespace crag {
namespace {

TEST(OptionsPage, StoresTogglesAndVolumes) {
    const TemporaryFolder documents;
    {
        Screens game(Device::android, documents.path());
        const float middle = game.game().screen().center().x;
        game.open(scene::options);
        game.press("Device vibration on");
        // The slider follows the place of the touch, so its middle stands for 50%.
        game.press(Vec2{middle, 570});
        EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Screen vibration on", "Device vibration off", "50%"}));
    }
    Screens game(Device::android, documents.path());
    EXPECT_FALSE(game.game().settings.deviceVibration.isOn());
    EXPECT_EQ(game.game().settings.masterVolume, 50);
}

TEST(OptionsPage, FollowsTheVolumeKeys) {
    Screens game(Device::android);
    game.open(scene::options);
    game.key(Key::volumeDown, true);
    game.wait(200ms);
    game.key(Key::volumeDown, false);
    ASSERT_LT(game.game().settings.masterVolume, 100);
    // How far the key moves the volume in 200 ms is left open, so the text is compared with the
    // setting rather than with a fixed number.
    EXPECT_THAT(game.texts(), testing::Contains(std::to_string(game.game().settings.masterVolume) + "%").Times(1));
}

TEST(OptionsPage, ExpandsAndCollapsesTheFurtherVolumes) {
    Screens game;
    const float middle = game.game().screen().center().x;
    game.open(scene::options);
    const auto collapsed = game.texts();
    // The second round shows that collapsing leaves nothing behind that would spoil expanding
    // again.
    for (int round = 0; round < 2; ++round) {
        game.press(Vec2{middle, 640});
        game.wait(300ms);
        EXPECT_THAT(game.texts(), testing::IsSupersetOf({"44%", "58%", "98%", "85%"}));
        game.press(Vec2{middle, 610});
        game.wait(300ms);
        EXPECT_EQ(game.texts(), collapsed);
    }
}

TEST(OptionsPage, ResetsOnlyOnYesAndOnlyWhatWasAsked) {
    struct Case {
        const char* button;
        const char* answer;
        bool keepsScores;
        bool keepsPieces;
    };
    // Resetting fuel and time takes the scores but leaves the placed pieces; resetting everything
    // takes both, and only after Yes.
    for (const Case& each :
         {Case{"Reset Everything", "No", true, true}, Case{"Reset Fuel and Time", "Yes", false, true},
          Case{"Reset Everything", "Yes", false, false}}) {
        SCOPED_TRACE(testing::Message() << each.button << ": " << each.answer);
        Screens game;
        LevelSaveData& progress = game.game().progress;
        // The desert is chosen first because a reset falls back to the grass; otherwise the last
        // check could not tell a reset from none.
        game.game().chooseTheme(Theme::desert);
        game.finish(22, 3, 10s);
        progress.setLevelPieces(22, {PlacedPiece{}}, 0);
        game.open(scene::options);

        game.press(each.button);
        game.wait(300ms);
        game.press(each.answer);
        game.wait(1500ms);

        EXPECT_EQ(game.sceneName(), scene::options);
        EXPECT_FALSE(game.shows("Yes"));
        EXPECT_EQ(game.recordOf(22).cans > 0, each.keepsScores);
        EXPECT_EQ(progress.getTime(22).has_value(), each.keepsScores);
        EXPECT_EQ(progress.getLevelPieces(22, 0).has_value(), each.keepsPieces);
        EXPECT_EQ(game.game().settings.storedTheme(), each.keepsScores ? Theme::desert : Theme::grass);
    }
}

}  // namespace
}  // namespace crag
