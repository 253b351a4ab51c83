/*
 * Shrinks the vehicle for a time, and lets several shrinks overlap. Each one stacks the scale it
 * started from and runs its own countdown, and whichever ends pops the newest scale. From 1, two
 * shrinks lead to 0.7 and 0.49, and the two ends lead back to 0.7 and 1. Bodies are absent during
 * the change of size.
 */
#include "builders/vehicle/Shrinking.hpp"

#include "builders/vehicle/Vehicle.hpp"

namespace crag {

Shrinking::Shrinking(Vehicle& vehicle) : vehicle_(vehicle), countdowns_(vehicle.scope()) {
    countdowns_.on<PauseMode>([this] { suspend(); });
    countdowns_.on<PlayMode>([this] {
        if (vehicle_.stepping_) countdowns_.resume();
    });
}

void Shrinking::shrink() {
    constexpr float factor = 0.7f;
    vehicle_.after(300ms, [this] { vehicle_.sound().playSound(Sfx::shrink); });
    oldScaleSizes_.push_back(vehicle_.chassis_.scale());
    scaleVehicle(oldScaleSizes_.back() * factor, [this] { startCountdown(); });
}

void Shrinking::startCountdown() {
    countdowns_.repeat(1s, tuning::shrinkTimer,
                       [this, countdown = started_++](int second) { tick(countdown, second); });
}

void Shrinking::tick(int countdown, int second) {
    if (second == 1) vehicle_.forgiveCrush();
    // Countdowns are numbered in the order they start, and only the oldest running one is
    // displayed.
    if (countdown == finished_) {
        const std::string left = std::to_string(tuning::shrinkTimer - second);
        countdowns_.post(DisplayInfo{.message = left, .mode = Badge::shrink, .id = this, .sound = true});
    }
    if (second < tuning::shrinkTimer) return;

    ++finished_;
    vehicle_.sound().playSound(Sfx::grow);
    scaleVehicle(oldScaleSizes_.back());
    oldScaleSizes_.pop_back();
}

void Shrinking::scaleVehicle(float target, Scope::Action then) {
    const Chassis& chassis = vehicle_.chassis_;
    // Bodies go first, which also saves the velocity, because the tweens move the sprites
    // directly.
    vehicle_.removePhysics();
    vehicle_.freezeWorld();
    suspend();

    // Lowers the middle when shrinking and raises it when growing, to allow for the changed
    // height. With wheels of 40, a target of 0.7 sinks it by 14, and a target of 1 lifts it by 20.
    const float sink = tuning::wheelSize / 2 * target * (target < chassis.scale() ? 1.0f : -1.0f);
    const Vec2 center = chassis.cart->position() + Vec2{0, sink};
    const auto changeTo = [target](Vec2 position) {
        return Tween{.time = 1s, .easing = easing::inOutBack, .position = position, .scale = Vec2::both(target)};
    };
    vehicle_.tween(chassis.cart, changeTo(center));
    vehicle_.tween(vehicle_.bulletHoles_, changeTo(center));
    vehicle_.tween(chassis.wheels[0], changeTo(center + chassis.wheelOffset(0, target)));
    // The bodies are built from the sprites' present scale and places, so they wait for the last
    // tween to finish.
    vehicle_.tween(chassis.wheels[1], changeTo(center + chassis.wheelOffset(1, target)), [this, then] {
        vehicle_.addPhysics();
        vehicle_.resumeWorld();
        if (then) then();
    });
}

}  // namespace crag
