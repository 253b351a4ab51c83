/*
 * Starts a bare game over a prepared settings.json, or none, and checks both what the game holds
 * in memory and what it writes back. Changes go in through the file or through the game's members
 * followed by updateSettings. They come out through stored.
 */
#include "support/BareGame.hpp"

namespace crag {
namespace {

using nlohmann::json;
using Settings = BareGame;

TEST_F(Settings, OnlyAndroidVibratesByDefault) {
    for (const Device device : {Device::android, Device::ios}) {
        // Without the removal, the second launch would read the value that the first one had
        // stored for the other device.
        engine->documents.remove("settings.json");
        launch(device);
        EXPECT_EQ(game->settings.deviceVibration.isOn(), device == Device::android);
    }
}

TEST_F(Settings, AnUnusableValueTakesItsDefaultAndAnyOtherStays) {
    const json defaults = stored("settings.json");
    const auto fileAfterLaunch = [&](const json& content) {
        launchWith("settings.json", content.dump());
        return stored("settings.json");
    };
    // Every value here has the wrong type or is out of range. The defaults hold no gpgsLoggedIn,
    // so that one has to vanish instead of being replaced.
    EXPECT_EQ(fileAfterLaunch(R"({
        "screenVibration": false, "capturePhotos": 1, "currentThemeOption": 9, "gpgsLoggedIn": "yes",
        "masterVolume": "loud", "musicVolume": -1, "engineVolume": 1e300, "fxVolume": [50]})"_json),
              defaults);

    // Any string is usable for a toggle, even "sometimes", and an unknown key has to survive the
    // rewrite.
    const json usable = R"({
        "screenVibration": "off", "capturePhotos": "sometimes", "currentThemeOption": 2, "gpgsLoggedIn": false,
        "musicVolume": 0, "unknown": {"a": 1}})"_json;
    json expected = defaults;
    expected.update(usable);
    EXPECT_EQ(fileAfterLaunch(usable), expected);
    EXPECT_EQ(game->common.currentThemeOption, Theme::desert);

    // An odd text counts as off, yet the first flip only turns it into a plain "off". It takes the
    // second flip to switch it on.
    Toggle& odd = game->settings.capturePhotos;
    EXPECT_FALSE(odd.isOn());
    odd.flip();
    EXPECT_EQ(odd.text, "off");
    odd.flip();
    EXPECT_TRUE(odd.isOn());
}

TEST_F(Settings, OnlyAChosenThemeIsStored) {
    // Changing the current theme and updating leaves 1 in the file. Only storeTheme writes the 2.
    game->common.currentThemeOption = Theme::desert;
    game->settings.updateSettings();
    EXPECT_EQ(stored("settings.json")["currentThemeOption"], 1);
    game->settings.storeTheme(Theme::desert);
    EXPECT_EQ(stored("settings.json")["currentThemeOption"], 2);
}

TEST_F(Settings, ADragIsWrittenSeldomAndItsLastValueIsNeverLost) {
    std::set<int> written;
    const auto dragTo = [&](int volume) {
        game->settings.musicVolume = volume;
        game->settings.updateSettings();
        engine->step();
        written.insert(stored("settings.json")["musicVolume"].get<int>());
    };
    // Each volume gets one step, so 70 changes put only three different values into the file. The
    // wait after them brings out the pending 70.
    for (int volume = 1; volume <= 70; ++volume) dragTo(volume);
    EXPECT_THAT(written, testing::ElementsAre(1, 30, 60));
    wait(500ms);
    EXPECT_EQ(stored("settings.json")["musicVolume"], 70);

    // No wait follows here, so quitting itself has to write a value that is still pending.
    dragTo(71);
    dragTo(72);
    quit();
    EXPECT_EQ(stored("settings.json")["musicVolume"], 72);
}

}  // namespace
}  // namespace crag
