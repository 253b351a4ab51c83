/*
 * Building a LevelFlow loads and dresses the map, then opens it in one of three ways: a timed map
 * counts down, a chained level runs at once, and the rest start in design with the player's stored
 * pieces. After that, mode changes and resets arrive as events and end in drawLevel(), which reads
 * common.playMode to choose between a run and the design screen. The countdown and the delayed
 * restart share myTimer_, so cancelling it drops whichever is pending. A run ends through finish()
 * or abandon(), and leave() comes last.
 */
#include "scenes/LevelFlow.hpp"

#include <fmt/core.h>

#include "builders/Builders.hpp"
#include "editor/DesignScreen.hpp"
#include "level/LevelEvents.hpp"
#include "level/ModeButtons.hpp"
#include "level/hud/Hud.hpp"
#include "level/hud/TrafficLights.hpp"
#include "level/scenery/Surroundings.hpp"
#include "online/Online.hpp"

namespace crag {
namespace {

constexpr Millis countdownTime = 4s;
constexpr std::size_t streakForAchievement = 10;

// Level numbers above tuning::numLevels fall back to the example map, whatever the theme.
std::string mapName(const Common& common, bool chained) {
    if (common.currentLevel > tuning::numLevels) return "LevelData/exampleLevel";
    // The chained level is played in the desert, but it is the end of the grass theme.
    const Theme folder = chained ? Theme::grass : common.currentThemeOption;
    return fmt::format("LevelData/{}/Level_{}", nameOf(folder), common.currentLevel);
}

}  // namespace

// Members are built in declaration order, and level_ needs chained_ to pick its map, so chained_
// must stay declared before it.
LevelFlow::LevelFlow(Game& game, Online& online, Group& group, const SceneParams& params)
    : game_(game),
      online_(online),
      number_(game.common.currentLevel),
      chained_(params.justStartNextLevel),
      level_(game, group, game.maps.get(mapName(game.common, chained_)), listOfBuilders()),
      myTimer_(game.timers["myTimer"]) {
    // The timer belongs to the game and its callbacks capture this flow, so they must not stay
    // pending once the level closes.
    level_.scope().onClose([this] {
        myTimer_.cancel();
        game_.sound.destroy();
    });
    initilizeLevel(params);
    // Timed is tested before chained, so a chained level on a timed map still counts down.
    if (level_.map.timed) {
        countDown(group);
    } else if (chained_) {
        level_.drawDynamicTiles();
        drawLevel();
    } else {
        offerDesign();
    }
    // Behind the loading cover, what the course will show and what its objects may set off.
    game.engine.pictures.preloadAll();
}

void LevelFlow::initilizeLevel(const SceneParams& params) {
    // This reads as (chained_ || timed) ? play : design. It must be set before drawLevel() runs,
    // which branches on it.
    game_.common.playMode = chained_ || level_.map.timed ? Mode::play : Mode::design;
    if (!chained_) game_.common.fuelPickupCollected = 0;
    // So that a level plays the same whatever was played before it.
    game_.engine.physics.startAfresh();

    loadBackGround(level_);
    addBoundaries(level_);
    addHud(level_, params.levelTitle);
    addParallax(level_);
    game_.sound.initSounds();
    game_.sound.initMusic();
    if (level_.map.mudRoof) loadRoof(level_);
    level_.buildStatics();
}

void LevelFlow::offerDesign() {
    if (const auto stored = game_.progress.getLevelPieces(number_, level_.yOffset)) {
        for (const PlacedPiece& piece : *stored) pieces_.createPiece(piece);
    }
    addModeButtons(level_);
    level_.scope().on<ChangePlayDesign>([this] { changeMode(); });
    level_.scope().on<ResetLevel>([this] { restart(); });
    drawLevel();
}

void LevelFlow::countDown(Group& group) {
    level_.drawDynamicTiles();
    game_.progress.timedLevelAttempted(game_.common.currentLevelIndex());
    game_.common.coin = 0;
    game_.post(UnlockAchievement{Achievement::timedStart});
    // The lights are created while the callback is being captured, so they show at once. Since
    // playMode is already play, drawLevel() then starts the run.
    myTimer_.after(countdownTime, [this, lights = addTrafficLights(game_, group, myTimer_)] {
        lights.remove();
        drawLevel();
        game_.sound.playSound(Sfx::trafficLightsFinish);
    });
}

// playMode already holds the new mode here, so design means that a run has just been given up,
// which counts as a loss.
void LevelFlow::changeMode() {
    if (game_.common.playMode == Mode::design) abandon();
    myTimer_.cancel();
    game_.sound.stopSounds();
    drawLevel();
}

void LevelFlow::restart() {
    abandon();
    myTimer_.cancel();
    game_.sound.stopSounds();
    if (takesPhotos()) online_.photos.resetScreenShot();
    level_.drawDynamicTiles();
    // As the delay runs on myTimer_, leaving or changing mode in the meantime cancels the redraw.
    myTimer_.after(10ms, [this] { drawLevel(); });
}

void LevelFlow::drawLevel() {
    if (takesPhotos()) online_.photos.resetScreenShot();
    level_.layers.controls->clear();
    game_.common.playMode == Mode::play ? startRun() : startDesign();
}

void LevelFlow::startRun() {
    if (takesPhotos()) online_.photos.startMonitoring(*level_.layers.root, *level_.layers.dynamic);
    game_.trackingTime.startTimer(chained_);
    if (!chained_) pieces_.levelSaveData(number_);
    level_.camera.cameraEnterFrame = true;
    level_.layers.custom->clear();
    level_.controls.create();
    game_.sound.playMusic();
    // The run is built from the player's table of pieces, so each run starts from their designed
    // places.
    for (const PlacedPiece& piece : pieces_.returnUserTable()) level_.build(piece.placement());
    online_.analytics().progression(Progression::start, number_);
    level_.startRun();
}

void LevelFlow::startDesign() {
    game_.trackingTime.stopTimer();
    level_.camera.cameraEnterFrame = false;
    level_.drawDynamicTiles();
    addDesignScreen(level_, pieces_);
}

void LevelFlow::abandon() {
    game_.common.winningStreak.clear();
    online_.analytics().progression(Progression::fail, number_);
}

bool LevelFlow::finish(const GameFinished& end) {
    game_.engine.physics.pause();
    game_.sound.stopSounds();
    game_.post(PauseMode{});
    const bool won = level_.isWin(end);
    won ? recordWin() : abandon();
    return won;
}

void LevelFlow::recordWin() {
    Common& common = game_.common;
    game_.trackingTime.recordWin();
    online_.analytics().progression(Progression::complete, number_, common.score());
    common.winningStreak.insert(number_);
    // Equality makes the tenth entry unlock it, while an eleventh posts nothing.
    if (common.winningStreak.size() == streakForAchievement) game_.post(UnlockAchievement{Achievement::winningStreak});
}

void LevelFlow::leave() {
    myTimer_.cancel();
    level_.stopRun();
    // Chained and timed levels never call offerDesign(), so they have no edits to keep.
    if (!chained_ && !level_.map.timed) pieces_.levelSaveData(number_);
}

}  // namespace crag
