/*
 * Scrolls the layers to keep a target in view, lets a finger pan the map instead, and shakes the
 * stage when the target's speed changes suddenly. `tracking` starts the work of each frame; a pan
 * switches the following off through `cameraEnterFrame`, but a shake still runs out. Following and
 * panning both end in `scrollTo`, which holds the view to the map, whereas a shake moves the
 * stage's root.
 */
#include "level/Camera.hpp"

#include <utility>

#include "level/Level.hpp"
#include "level/LevelEvents.hpp"

namespace crag {
namespace {

constexpr float suddenChange = 25;
constexpr float maxAmplitude = 15;
constexpr Vec2 panGain{2, 1};

/// The part of the screen's height that is not for the map.
constexpr float reservedHeight = 2 * tuning::bottomBlockSize + 80;

}  // namespace

Camera::Camera(Level& level) : level_(level), attached_(level.scope()) {
    attached_.onClose([this] { endShake(); });
}

void Camera::tracking(const Ref<Node>& target) {
    // Ends the frame and touch callbacks of an earlier target, which would otherwise run beside
    // the new ones.
    attached_.cancel();
    endShake();
    if (!target) return;
    target_ = target;
    lastPosition_ = target->position();
    lastSpeed_ = 0;
    centerOn(lastPosition_);
    attached_.everyFrame([this] { follow(); });
    attached_.listen(level_.game.engine.stage.input.touched, [this](const Touch& touch) { pan(touch); });
}

void Camera::follow() {
    // A shake runs to its end also when a pan has stopped the following, so that the stage is never left askew.
    if (shake_) stepShake();
    if (!cameraEnterFrame || !target_) return;
    if (target_->body()) {
        const float speed = target_->body().velocity().length();
        feelJolt(std::abs(speed - std::exchange(lastSpeed_, speed)));
    }
    const Vec2 position = target_->position();
    // Looks one frame ahead: a target that went from 100 to 112 puts the view's centre at 124.
    const Vec2 lookAhead = position - std::exchange(lastPosition_, position);
    centerOn(position + lookAhead);
}

void Camera::feelJolt(float change) {
    if (!shouldShake) return endShake();
    if (change <= suddenChange) return;
    Game& game = level_.game;
    // A change of 80 gives an amplitude of 8, and from 150 on it stays at 15. A jolt during a
    // shake does not restart it.
    if (game.settings.screenVibration.isOn() && !shake_) {
        shake_ = {std::min(change / 10, maxAmplitude), game.engine.stage.root().position()};
        stepShake();
    }
    if (game.engine.system.device() == Device::android && game.settings.deviceVibration.isOn()) {
        game.engine.system.vibrate(change);
    }
}

void Camera::stepShake() {
    // The amplitude also sets the length, so harder jolts shake longer. The stage moves on even
    // frames only, and half as far vertically.
    if (static_cast<float>(shake_->frame) > shake_->amplitude) return endShake();
    if (shake_->frame++ % 2 != 0) return;
    Engine& engine = level_.game.engine;
    const auto within = [&](float amplitude) {
        return static_cast<float>(engine.random.between(-static_cast<int>(amplitude), static_cast<int>(amplitude)));
    };
    engine.stage.root().setPosition(shake_->base + Vec2{within(shake_->amplitude), within(shake_->amplitude / 2)});
}

void Camera::endShake() {
    if (std::exchange(shake_, {})) level_.game.engine.stage.root().setPosition({});
}

void Camera::pan(const Touch& touch) {
    if (touch.phase == Phase::began || lowerBackTouch) startPan(touch);
    if (!pan_ || pan_->finger != touch.finger) return;
    if (touch.phase == Phase::moved) {
        const Vec2 drag = touch.position - std::exchange(pan_->origin, touch.position);
        // A drag of 30 across and 10 down moves the world by 60 and 10.
        scrollTo(level_.layers.world->position() + drag * panGain);
    }
    if (touch.isOver()) pan_.reset();
}

void Camera::startPan(const Touch& touch) {
    cameraEnterFrame = false;
    level_.game.post(ClearPieceTouch{});
    pan_.reset();
    if (const auto fromStrip = std::exchange(lowerBackTouch, {})) {
        // The pan starts from the point handed over by the strip, so the first move includes the
        // way the finger has already come.
        pan_ = {touch.finger, *fromStrip};
    } else if (touch.position.y <= level_.game.bottomThreshold()) {
        pan_ = {touch.finger, touch.start};
    }
}

void Camera::centerOn(Vec2 point) {
    scrollTo(level_.game.screen().center() - point);
}

void Camera::scrollTo(Vec2 offset) {
    const Screen& screen = level_.game.screen();
    // A map of 2000 on a screen of 960 scrolls from -1040 to 0. A narrower map is pinned at 0,
    // which also keeps the lower bound from exceeding the upper one, as `std::clamp` requires.
    const float minX = std::min(0.0f, screen.width() - level_.map.size.x);
    const float maxY = std::max(0.0f, level_.map.size.y - (screen.height() - reservedHeight));
    level_.layers.scrollTo({std::clamp(offset.x, minX, 0.0f), std::clamp(offset.y, 0.0f, maxY)});
}

}  // namespace crag
