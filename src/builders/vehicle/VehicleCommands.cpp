// How the vehicle carries out what level objects ask of it.
#include <utility>

#include "builders/vehicle/Damage.hpp"
#include "builders/vehicle/Vehicle.hpp"

namespace crag {

// Turns a push of 80 to the pad's angle and rounds both parts to whole numbers. At 30 degrees the
// horizontal part, 69.28, becomes 69.
void Vehicle::obey(const command::FastForward& order) {
    constexpr float padImpulse = 80;
    const Vec2 impulse = Vec2{padImpulse, 0}.rotated(order.collisionRotation);
    sound().playSound(Sfx::speedUp);
    chassis_.kick({std::round(impulse.x), std::round(impulse.y)});
}

void Vehicle::obey(const command::HarpoonCollision& order) {
    using enum command::HarpoonCollision::Action;
    forgiveCrush();
    // Coming off a rope must not undo the hold of whatever ended the swing.
    if (order.action == end && std::exchange(drive_.onRope, false)) return;
    // Crushing is ignored from the start of aiming until the next harpoon order that gets this
    // far.
    ignorePlayerCrush_ = order.action == start;
    if (order.action == start) return lockCar();
    // AimingHold froze the world before it sent start, and posts no PlayMode once the rope holds,
    // so the world is resumed here.
    if (order.action == pulling) resumeWorld();
    drive_.onRope = order.action == pulling;
    unlockCar();
}

// The travel state guards the order of events: a move counts once, directly after vanishing, and
// an end without a start does not bring bodies back.
void Vehicle::obey(const command::VortexCollision& order) {
    using enum command::VortexCollision::Action;
    forgiveCrush();
    if (order.action == start) vanish();
    if (order.action == move && travel_ == Travel::vanished) travelTo(order.destination, order.timeForTransition);
    if (order.action == end && travel_ != Travel::none) reappear();
}

void Vehicle::vanish() {
    travel_ = Travel::vanished;
    // A reappearance may still be fading in, and its completion would give the vanished vehicle
    // its bodies again.
    traveling_.cancel();
    traveling_.tween(*group_, {.time = 200ms, .alpha = 0});
    shrinking_.suspend();
    removePhysics();
    level().nightLights.loseVehicle();
}

void Vehicle::travelTo(Vec2 destination, Millis time) {
    travel_ = Travel::moving;
    // Only the cart travels. The group is being hidden meanwhile, and the wheels and bullet holes
    // catch up in reappear.
    traveling_.tween(*chassis_.cart, {.time = time, .position = destination});
}

void Vehicle::reappear() {
    travel_ = Travel::none;
    traveling_.cancel();
    // The wheels are set out around the cart's new position at its current scale before the fade
    // shows them.
    for (std::size_t i = 0; i < chassis_.wheels.size(); ++i) {
        chassis_.wheels[i]->setPosition(chassis_.cart->position() + chassis_.wheelOffset(i, chassis_.scale()));
    }
    bulletHoles_->setPosition(chassis_.cart->position());
    // Bodies and world come back when the fade completes, 300 ms after it is requested: 100 ms of
    // delay and 200 ms of tween.
    traveling_.tween(*group_, {.time = 200ms, .delay = 100ms, .alpha = 1}, [this] {
        drive_.cruise();
        addPhysics();
        resumeWorld();
    });
}

void Vehicle::obey(const command::NextLevelBomb&) {
    forgiveCrush();
    shrinking_.suspend();
    removePhysics();
}

void Vehicle::obey(const command::ExplodeCar& order) {
    player().lockedCar = true;
    level().camera.cameraEnterFrame = false;
    level().nightLights.loseVehicle();
    blowUp(level(), chassis_.cart->position(), order.message);
    // The frame step stops here, before the group goes, because it reads the cart. The cart's
    // position has been used for the explosion by then.
    removePhysics();
    group_.remove();
}

void Vehicle::obey(const command::ShieldCollision& order) {
    using enum command::ShieldCollision::Action;
    if (order.action == start) return lockCar();
    // Only follow turns the shield on and frees the car. Actions other than start and follow turn
    // it off and leave the lock as it is.
    player().shielded = order.action == follow;
    post(ShieldChanged{player().shielded});
    if (order.action == follow) unlockCar();
}

void Vehicle::obey(const command::LockCar& order) {
    order.action == command::LockCar::Action::start ? lockCar() : unlockCar();
}

void Vehicle::obey(const command::BulletCollision&) {
    addBulletHole(level(), *bulletHoles_, *chassis_.cart);
    // The holes themselves are the damage count, the new one included, so the vehicle explodes on
    // the hit that reaches the limit.
    if (std::ssize(bulletHoles_->children()) < tuning::numBulletHoles) return;
    obey(command::ExplodeCar{"You were riddled with holes"});
}

}  // namespace crag
