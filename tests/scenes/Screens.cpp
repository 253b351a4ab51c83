/*
 * Puts the game into a wanted state without playing: the outcome of a run is written straight into
 * the shared Common and the tracked time, and then the results scene is opened. Scenes are changed
 * with a duration of zero and followed by settle, so a test can read the outcome at once.
 */
#include "Screens.hpp"

namespace crag {

Screens::Screens(Device device, const std::filesystem::path& documents, std::optional<Vec2> pixels)
    : TestGame({.options = {.device = device, .screen = pixels, .documents = documents},
                .services = {.adverts = std::make_shared<AdvertsSpy>()}}) {
    // A bare scene stands in for the level, so nothing in it alters the values that finish and
    // finishTimed set after opening it.
    engine().scenes.add(scene::gameScene, [](const SceneSetup& setup) { return std::make_unique<Scene>(setup); });
    settle();
}

void Screens::open(std::string_view scene, SceneParams params) {
    game().navigation.go(scene, std::move(params), 0ms);
    settle();
}

void Screens::finish(int level, int cans, std::optional<Millis> time, SceneParams params) {
    open(scene::gameScene);
    makeCurrent(level);
    common().fuelPickupCollected = cans;
    game().trackingTime.timePassed = time;
    open(scene::levelComplete, std::move(params));
}

void Screens::finishTimed(int level, int cans, int coins, SceneParams params) {
    open(scene::gameScene);
    makeCurrent(level);
    common().fuelPickupCollected = cans;
    common().coin = coins;
    game().trackingTime.timePassed = 20s;
    open(scene::levelCompleteTimed, std::move(params));
}

void Screens::earn(Theme theme, int cans) {
    // 40 cans put three on each of the levels 1 to 13 and one on level 14; zero stores nothing.
    for (int index = 1; cans > 0; ++index, cans -= 3) earnOn(levelNumber(theme, index), std::min(cans, 3));
}

void Screens::earnOn(int level, int cans) {
    const Theme theme = themeOfLevel(level);
    // setLevelFuel is given no amount, so the cans have to be put into the shared counter first.
    common().fuelPickupCollected = cans;
    game().progress.setLevelFuel(levelIndex(theme, level), theme);
}

void Screens::attempt(int level, int times) {
    makeCurrent(level);
    for (int start = 0; start < times; ++start) game().progress.timedLevelAttempted(common().currentLevelIndex());
}

void Screens::press(std::string_view label) {
    tapText(label);
    settle();
}

void Screens::press(Vec2 point) {
    tap(point);
    settle();
}

void Screens::pressBack() {
    key(Key::back, true);
    key(Key::back, false);
    settle();
}

LevelRecord Screens::recordOf(int level) {
    const Theme theme = themeOfLevel(level);
    // levelIndex counts from 1 and the records from 0; at throws for a level beyond the stored
    // ones.
    return game().progress.getAllLevelData(theme).at(levelIndex(theme, level) - 1);
}

void Screens::makeCurrent(int level) {
    common().currentLevel = level;
    common().currentThemeOption = themeOfLevel(level);
    game().applyThemeBackground();
}

}  // namespace crag
