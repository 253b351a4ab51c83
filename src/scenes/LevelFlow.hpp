#pragma once

#include "editor/UserPieces.hpp"
#include "level/Level.hpp"

namespace crag {

class Online;

/// The course's side of a level visit: it sets the level up, switches between design and play, and starts the runs.
class LevelFlow {
public:
    LevelFlow(Game& game, Online& online, Group& group, const SceneParams& params);

    Level& level() { return level_; }

    /// The player gives up a run, or the level.
    void abandon();

    /// Stops the world and books the end of the run. True when it was won.
    bool finish(const GameFinished& end);

    /// The level's scene is about to be left.
    void leave();

private:
    void initilizeLevel(const SceneParams& params);
    void offerDesign();
    void countDown(Group& group);
    void changeMode();
    void restart();
    void drawLevel();
    void startRun();
    void startDesign();
    void recordWin();
    bool takesPhotos() const { return game_.settings.capturePhotos.isOn(); }

    Game& game_;
    Online& online_;
    const int number_;
    const bool chained_;
    Level level_;
    UserPieces pieces_{level_};
    Scope& myTimer_;
};

}  // namespace crag
