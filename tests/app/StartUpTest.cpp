/*
 * Starts the app on three devices and reads the state it comes up in, then checks the collision
 * table without an app. The start-up tests look at the engine afterwards: its scene, system bars,
 * stage and documents. Stored settings have to be on disk before the app is made, because they are
 * expected to show right after it.
 */
#include <fstream>

#include "core/Collision.hpp"
#include "support/Course.hpp"

namespace crag {
namespace {

TEST(StartUp, OpensTheMainMenuAndLeavesItsFilesOnEveryDevice) {
    for (const Device device : {Device::desktop, Device::android, Device::ios}) {
        TestGame game({.options = {.device = device}});
        EXPECT_EQ(game.sceneName(), "mainMenu");
        EXPECT_TRUE(game.engine().system.statusBarHidden);
        // Compares two truths, so it also fails if a device other than Android gets the sticky
        // bars.
        EXPECT_EQ(game.engine().system.systemBars == SystemBars::immersiveSticky, device == Device::android);

        const Documents& documents = game.engine().documents;
        EXPECT_TRUE(documents.exists("settings.json") && documents.exists("levelSaves.json"));
        EXPECT_FALSE(documents.exists("levelTimes.json") || documents.exists("levelPieces.json"));

        game.script("key back down\nkey back up");
        EXPECT_EQ(game.engine().system.wantsToQuit(), device == Device::android);
    }
}

TEST(StartUp, TakesTheStoredThemeAndSuitsAnOldAndroid) {
    const TemporaryFolder documents;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // app starts.
    std::ofstream(documents.path() / "settings.json") << R"({"currentThemeOption": 2})";
    EngineSetup setup = Options{.device = Device::android, .documents = documents.path()}.engineSetup({1280, 720});
    setup.platformVersion = "4.3";
    App app(setup);
    EXPECT_EQ(app.engine().stage.background, themeColours(Theme::desert).background);
    EXPECT_EQ(app.engine().system.systemBars, SystemBars::lowProfile);
}

TEST(Collision, CategoriesHaveTheirMasks) {
    const std::pair<std::string_view, int> masks[]{
        {"player", 5610},   {"platform", 7031},    {"foot", 2},      {"sensor", 1},          {"dirt", 2},
        {"deadzone", 259},  {"coin", 3},           {"flag", 1},      {"rock", 7459},         {"ignore", 2},
        {"explosion", 257}, {"IGNOREPLAYER", 258}, {"bullet", 8451}, {"bulletradius", 4096},
    };
    // The order of the table matters: exchange hands out the old bit and doubles it, so player is
    // 1, platform 2, foot 4 and bulletradius 8192. A foot's mask of 2 thus meets platforms alone.
    for (int bit = 1; const auto& [name, mask] : masks) {
        const Filter filter = filterOf(categoryNamed(name).value());
        EXPECT_EQ(filter.category, std::exchange(bit, bit * 2)) << name;
        EXPECT_EQ(filter.mask, mask) << name;
    }
    EXPECT_EQ(categoryNamed("dragon"), std::nullopt);
}

}  // namespace
}  // namespace crag
