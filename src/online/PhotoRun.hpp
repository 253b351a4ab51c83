#pragma once

#include <vector>

#include "core/Events.hpp"
#include "platform/base/Random.hpp"
#include "platform/display/Group.hpp"
#include "platform/render/Bitmap.hpp"

namespace crag {

class Game;

/// The photos of one run: when to take one, the flash, and the pictures until they are written.
class PhotoRun {
public:
    PhotoRun(Game& game, Random& random, Group& layerSet, Group& dynamicLayer);

    /// Drops the pictures that are still unwritten.
    ~PhotoRun();

    int numberOfShots() const { return numberOfShots_; }

private:
    void considerMoment(const Screenshot& moment);
    void watchFlight(bool grounded);
    void watchSpeed(float speed);
    bool passesDraw(PhotoReason reason);

    void takeShot();
    void showFlash();
    void pause();
    void resume();

    void releaseMemory();
    void writePictures();

    Game& game_;
    Random& random_;
    Ref<Group> layerSet_;
    Ref<Group> saveTrigger_;  ///< Its removal writes the pictures and ends everything else.
    Scope watching_;
    Scope thresholdTimers_{watching_};
    Scope delayedShots_{watching_};
    Handle quietTime_;
    Handle speedRest_;
    Handle flight_;
    Ref<Group> flash_;

    int numberOfShots_ = 0;
    std::vector<Bitmap> pictures_;
    bool paused_ = false;
    bool minigunUsed_ = false;
    float speedToSnap_ = 1300;
    Millis notGroundedToSnap_ = 700ms;
};

}  // namespace crag
