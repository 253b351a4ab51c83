/*
 * Plays one visit to a level, from the loading cover to the results scene. The LevelFlow does not
 * exist until the delayed `startVisit` has run, so code that may run earlier has to allow for a
 * null level. A visit ends through `giveUp` or `showResults`, and both hand over to the scene that
 * `resultsScene` picks.
 */
#include "scenes/GameScene.hpp"

#include "core/FontNames.hpp"
#include "scenes/LevelFlow.hpp"
#include "ui/SquareButton.hpp"

namespace crag {

GameScene::GameScene(const PageSetup& setup) : Page(setup) {
    constexpr Millis loadingTime = 800ms;
    cover_->setPosition(screen().center());
    cover_->add<Rectangle>({}, screen().size, game().common.colours().background);
    cover_->add<Text>({}, "Loading", TextStyle{font::timeBurner, 42});
    // The delay leaves the cover on screen before the level is built.
    staying_.after(loadingTime, [this] { startVisit(); });
}

GameScene::~GameScene() = default;

Level* GameScene::level() const {
    return flow_ ? &flow_->level() : nullptr;
}

void GameScene::willEnter() {
    game().navigation.returnTo = resultsScene();
    game().navigation.returnToOptions = exitParams();
}

void GameScene::didEnter() {
    staying_.tween(*cover_, {.time = 400ms, .alpha = 0}, [this] { cover_.remove(); });
}

void GameScene::willExit() {
    // This scope holds the delayed start, the cover's fade and the listener for the end of the
    // game.
    staying_.close();
    // There is no flow yet if the scene is left while loading.
    if (flow_) flow_->leave();
}

void GameScene::didExit() {
    game().trackingTime.stopTimer();
}

void GameScene::startVisit() {
    flow_ = std::make_unique<LevelFlow>(game(), online(), *visit_, params());
    // Set again because the level is known only now: a timed one changes the scene chosen in
    // `willEnter`.
    game().navigation.returnTo = resultsScene();
    addBackButton(*level()->layers.overLay, game().art, [this] { giveUp(); });
    staying_.on<GameFinished>([this](const GameFinished& end) { showResults(end); });
}

void GameScene::giveUp() {
    game().sound.stopSounds();
    // The flow exists here, as the button that leads here is added after it is made.
    flow_->abandon();
    game().navigation.go(resultsScene(), exitParams());
}

void GameScene::showResults(const GameFinished& end) {
    // Closed before the result is worked out, so that the visit's own timers and listener are done
    // with first.
    staying_.close();
    const bool won = flow_->finish(end);
    game().navigation.go(resultsScene(), {.isDead = !won,
                                          .message = end.message,
                                          .justStartNextLevel = params().justStartNextLevel,
                                          .levelTitle = params().levelTitle});
}

std::string_view GameScene::resultsScene() const {
    // Until the level is loaded this gives the untimed scene.
    return level() && level()->map.timed ? scene::levelCompleteTimed : scene::levelComplete;
}

SceneParams GameScene::exitParams() const {
    return {
        .isDead = true, .paused = true, .message = "Exit Level?", .justStartNextLevel = params().justStartNextLevel};
}

}  // namespace crag
