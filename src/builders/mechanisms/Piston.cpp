/*
 * Drives one body along a vertical line from another through a motorised joint, and adds a weld to
 * lock it. The owner switches between hold and release, and calls watchForJam in between.
 */
#include "builders/mechanisms/Piston.hpp"

#include <utility>

namespace crag {
namespace {

constexpr float stuckSpeed = 20;
constexpr Millis reversalDelay = 3s;
constexpr Spring holdSpring{.frequency = 100, .dampingRatio = 1};

}  // namespace

Piston::Piston(Level& level, Scope& owner, Node& mount, Node& mover, float maxForce, float speed)
    : physics_(level.game.engine.physics),
      mount_(mount),
      mover_(mover),
      reversal_(owner),
      joint_(physics_.join(mount, mover, joint::Piston{mover.position(), {0, 1}, maxForce})),
      speed_(speed) {
    hold();
}

void Piston::hold() {
    // Paused, not cancelled, so that a reversal already under way is still due after release.
    reversal_.pause();
    joint_.setMotorSpeed(0);
    if (!weld_) weld_ = physics_.join(mount_, mover_, joint::Weld{mover_.position(), holdSpring});
}

void Piston::release() {
    weld_.remove();
    reversal_.resume();
    joint_.setMotorSpeed(speed_);
}

bool Piston::watchForJam() {
    const bool stuck = std::abs(joint_.speed()) < stuckSpeed;
    // Acts on changes alone. A body that stays below 20 starts one timer, not a new one each
    // frame, and moving again cancels it.
    if (std::exchange(stuck_, stuck) == stuck) return false;
    reversal_.cancel();
    if (stuck) reversal_.after(reversalDelay, [this] { setSpeed(-speed_); });
    return stuck;
}

void Piston::setSpeed(float speed) {
    speed_ = speed;
    joint_.setMotorSpeed(speed);
}

}  // namespace crag
