/*
 * Runs the app frame by frame on its loop's clock and feeds it touches and keys. Waiting for a
 * scene or a level goes through `until`, which steps the game until a condition holds or its limit
 * passes. What the player sees is read back from the stage's node tree and the current scene,
 * while the outcome of a run is caught from the game's events.
 */
#include "playtest/Playtest.hpp"

#include <ranges>

#include <fmt/core.h>

#include "scenes/GameScene.hpp"
#include "ui/SquareButton.hpp"

namespace crag {
namespace {

EngineSetup engineSetup(const PlaytestSetup& setup, const TemporaryFolder& documents) {
    EngineSetup engine = setup.options.engineSetup(setup.options.screen.value_or(Vec2{1280, 720}));
    engine.seed = setup.seed;
    if (engine.documents.empty()) engine.documents = documents.path();
    return engine;
}

// A hidden node hides its whole subtree, so a text inside a hidden group is not found either.
void collectTexts(const Node& node, std::vector<const Text*>& texts) {
    if (!node.isShown()) return;
    if (const auto* text = dynamic_cast<const Text*>(&node)) texts.push_back(text);
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (const auto& child : group->children()) collectTexts(*child, texts);
    }
}

/// Back to front.
std::vector<const Text*> visibleTexts(const Stage& stage) {
    std::vector<const Text*> texts;
    collectTexts(stage.root(), texts);
    return texts;
}

}  // namespace

// `documents_` is declared before `app_`, so the folder exists when the setup reads its path, and
// it outlives the app.
Playtest::Playtest(PlaytestSetup setup) : app_(engineSetup(setup, documents_), setup.services), scope_(engine().loop) {
    scope_.on<DesignMode>([this] { ending_.reset(); });
    scope_.on<GameFinished>([this](const GameFinished& end) {
        // A finish that arrives while no level runs leaves `ending_` as it was. The `dead` flag is
        // worked out from `isWin`, not copied from the event.
        const Level* running = findLevel();
        if (running && running->isRunning()) ending_ = {!running->isWin(end), end.message};
    });
}

void Playtest::step() {
    engine().step();
    stepped.emit();
}

void Playtest::wait(Millis time) {
    // Rounds to whole frames: 2.4 frames' worth of time takes 2 steps, and less than half a frame
    // takes none.
    for (auto frames = std::llround(time / frameTime); frames > 0; --frames) step();
}

bool Playtest::until(const std::function<bool()>& condition, Millis limit) {
    const Millis deadline = engine().loop.now() + limit;
    // The condition is tested before the clock, so one that already holds costs no frame, and a
    // limit of zero still gets one test.
    while (!condition()) {
        if (engine().loop.now() >= deadline) return false;
        step();
    }
    return true;
}

void Playtest::settle() {
    if (!until([this] { return !engine().scenes.isChanging(); })) throw Error("the scene does not stop changing");
}

void Playtest::touch(int finger, Phase phase, Vec2 point) {
    engine().stage.input.touch(finger, phase, point);
    step();
}

void Playtest::tap(Vec2 point) {
    // Above the 0 to 99 that a script's `touch` may use, so a tap does not lift a finger that the
    // script holds down.
    constexpr int tappingFinger = 100;
    touch(tappingFinger, Phase::began, point);
    touch(tappingFinger, Phase::ended, point);
}

void Playtest::key(Key key, bool down) {
    engine().stage.input.key(key, down);
    step();
}

void Playtest::tapText(std::string_view text) {
    settle();
    for (const auto all = visibleTexts(engine().stage); const Text* shown : all | std::views::reverse) {
        if (shown->text() == text) return tap(shown->contentBounds().center());
    }
    throw Error(fmt::format("no text on the screen reads \"{}\"", text));
}

void Playtest::openLevel(int number) {
    settle();
    Common& common = game().common;
    common.currentLevel = number;
    common.currentThemeOption = themeOfLevel(number);
    common.fuelPickupCollected = 0;
    common.coin = 0;
    game().applyThemeBackground();
    game().navigation.go(scene::gameScene);
    settle();
    // A settled scene may still have a null `level()`, so settling alone is not enough.
    if (!until([this] { return findLevel(); })) throw Error("the level is not built");
}

void Playtest::tapPlayOrStop() {
    tap({game().screen().width() - SquareButton::cornerInset, SquareButton::cornerInset});
}

void Playtest::tapClearOrRestart() {
    // One button to the left of play or stop: the button's size plus a gap of 30.
    tap({game().screen().width() - SquareButton::cornerInset - tuning::buttonSize - 30, SquareButton::cornerInset});
}

std::string Playtest::sceneName() {
    const Scenes& scenes = engine().scenes;
    return scenes.overlayName().empty() ? scenes.currentName() : scenes.overlayName();
}

std::vector<std::string> Playtest::texts() {
    std::vector<std::string> texts;
    for (const Text* shown : visibleTexts(engine().stage)) texts.push_back(shown->text());
    return texts;
}

bool Playtest::shows(std::string_view text) {
    return std::ranges::count(texts(), text) > 0;
}

void Playtest::shot(const std::filesystem::path& file) {
    savePng(engine().renderer.capture(engine().stage.root()), file);
}

Level* Playtest::findLevel() {
    const auto* scene = dynamic_cast<GameScene*>(engine().scenes.current());
    return scene ? scene->level() : nullptr;
}

Level& Playtest::level() {
    if (Level* found = findLevel()) return *found;
    throw Error("no level is on the screen");
}

// Map heights leave out the level's `yOffset`, so it is added here and taken off again in
// `position()`. With an offset of 40, a map height of 100 is 140 in the world.
Vec2 Playtest::mapToScreen(Vec2 point) {
    return level().layers.world->localToContent(point + Vec2{0, level().yOffset});
}

// Empty without a level, whereas `position()` throws then. Callers that may run outside a level
// ask for this first.
Ref<Node> Playtest::cart() {
    return findLevel() ? level().player.cart : Ref<Node>{};
}

Vec2 Playtest::position() {
    return level().player.cart->position() - Vec2{0, level().yOffset};
}

}  // namespace crag
