/*
 * Watches the events of one run and photographs some of its moments: announced ones by a draw,
 * long flights and new speed marks by thresholds. Each photo flashes, is captured on the next
 * frame and starts a rest, and the pictures stay in memory until `saveTrigger_` closes. That
 * closing writes them as numbered PNG files, whether it comes from the layer, low memory or a shot
 * beyond the limit.
 */
#include "online/PhotoRun.hpp"

#include <future>
#include <utility>

#include "core/Game.hpp"
#include "online/PhotoCapture.hpp"
#include "platform/base/Error.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

/// After a photo all watching pauses for this long, and the quiet time then runs for as long again.
constexpr Millis restTime = 3s;
constexpr float speedStep = 500;
constexpr float achievementSpeed = 2000;
constexpr Millis achievementFlight = 3s;

/// One in this many of such moments is photographed.
int oddsOf(PhotoReason reason) {
    switch (reason) {
        using enum PhotoReason;
        case bridge:
        case createRocket:
        case blaze:
        case emp: return 3;
        case vortex:
        case crush:
        case feather:
        case explosionPush:
        case sheildExplosion: return 4;
        case jump: return 5;
        case shield: return 6;
        case minigun: return 16;
    }
    // A reason without a case has odds of one in one.
    return 1;
}

}  // namespace

PhotoRun::PhotoRun(Game& game, Random& random, Group& layerSet, Group& dynamicLayer)
    : game_(game),
      random_(random),
      layerSet_(layerSet),
      saveTrigger_(dynamicLayer.add<Group>({})),
      watching_(saveTrigger_->scope()) {
    watching_.on<Screenshot>([this](const Screenshot& moment) { considerMoment(moment); });
    watching_.on<Speed>([this](const Speed& vehicle) {
        if (paused_) return;
        watchFlight(vehicle.grounded);
        watchSpeed(vehicle.speed);
    });
    watching_.on<PauseMode>([this] { paused_ = true; });
    watching_.on<PlayMode>([this] { paused_ = false; });
    watching_.on<GameFinished>([this] { watching_.close(); });

    saveTrigger_->scope().on<LowMemory>([this] { releaseMemory(); });
    saveTrigger_->scope().onClose([this] {
        flash_.remove();
        writePictures();
    });
}

PhotoRun::~PhotoRun() {
    // Emptied before the removal, which runs writePictures through onClose and so finds nothing to
    // write.
    pictures_.clear();
    saveTrigger_.remove();
}

void PhotoRun::considerMoment(const Screenshot& moment) {
    if (quietTime_ || !passesDraw(moment.reason)) return;
    if (moment.delay) {
        delayedShots_.after(*moment.delay, [this] { takeShot(); });
    } else {
        takeShot();
    }
}

void PhotoRun::watchFlight(bool grounded) {
    if (grounded) return flight_.cancel();
    if (flight_) return;
    // The threshold doubles with each draw that is passed: 700 ms, 1.4 s, 2.8 s, 5.6 s. The
    // achievement needs more than 3 s, so it is first posted at 5.6 s, after three passed draws.
    flight_ = thresholdTimers_.after(notGroundedToSnap_, [this] {
        if (notGroundedToSnap_ > achievementFlight) game_.post(UnlockAchievement{Achievement::longAirborne});
        if (!passesDraw(PhotoReason::jump)) return;
        takeShot();
        notGroundedToSnap_ *= 2;
    });
}

void PhotoRun::watchSpeed(float speed) {
    if (speed <= speedToSnap_ || speedRest_) return;
    takeShot();
    if (speedToSnap_ > achievementSpeed) game_.post(UnlockAchievement{Achievement::highSpeed});
    // The mark rises from 1300 to 1800 and 2300, and since the check above comes before the step,
    // the achievement first goes with the 2300 mark. The rest keeps a sudden leap past several
    // marks from using them all up at once.
    speedToSnap_ += speedStep;
    speedRest_ = thresholdTimers_.after(restTime, [] {});
}

bool PhotoRun::passesDraw(PhotoReason reason) {
    if (!random_.oneIn(oddsOf(reason))) return false;
    // The minigun gets at most one photo a run, and a lost draw does not use it up.
    return reason != PhotoReason::minigun || !std::exchange(minigunUsed_, true);
}

void PhotoRun::takeShot() {
    if (quietTime_) return;
    // With five taken, the next attempt ends the watching and writes the pictures at once.
    if (numberOfShots_ == PhotoCapture::maxShots) return saveTrigger_.remove();
    ++numberOfShots_;
    quietTime_ = thresholdTimers_.after(restTime, [] {});
    delayedShots_.cancel();
    showFlash();
    pause();
    // Not a timer of `watching_`: the moment that ends a run is photographed too.
    saveTrigger_->scope().nextFrame([this] {
        pictures_.push_back(game_.engine.renderer.capture(*layerSet_));
        // Must run on `watching_` itself: `thresholdTimers_` is paused by now, and a timer there
        // could not fire to resume it. The quiet time is in that paused scope, so it ends about 6
        // s after the photo.
        watching_.after(restTime, [this] { resume(); });
    });
}

void PhotoRun::showFlash() {
    flash_.remove();
    flash_ = game_.engine.stage.root().add<Group>({});
    const auto light = flash_->add<Rectangle>({.anchor = anchor::topLeft, .alpha = 0.5f}, game_.screen().size);
    const auto icon = flash_->add<Image>({.position = {20, 210}, .anchor = anchor::topLeft, .size = Vec2{71, 66}},
                                         game_.art.picture("controls/camera"));
    light->tween({.time = 200ms, .delay = frameTime, .alpha = 0}, [light] { light.remove(); });
    icon->tween({.time = 400ms, .delay = 1s + frameTime, .alpha = 0}, [this] { flash_.remove(); });
}

void PhotoRun::pause() {
    paused_ = true;
    thresholdTimers_.pause();
}

void PhotoRun::resume() {
    paused_ = false;
    thresholdTimers_.resume();
}

void PhotoRun::releaseMemory() {
    // Of three pictures held, the last is dropped and the first two are written.
    if (!pictures_.empty()) pictures_.pop_back();
    saveTrigger_.remove();
}

void PhotoRun::writePictures() {
    std::vector<PngFile> files;
    for (Bitmap& picture : std::exchange(pictures_, {})) {
        const int number = static_cast<int>(files.size()) + 1;
        files.push_back({std::move(picture), game_.engine.documents.path(PhotoCapture::fileName(number))});
    }
    for (const std::string& fault : savePngs(std::move(files))) game_.log.print(fault);
}

}  // namespace crag
