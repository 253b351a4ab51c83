/*
 * Steps the vehicle's motion from the direction last pressed. With a wheel on the ground, roll()
 * works out a motor value and a damping and applies them to both wheels; in the air, fly() spins
 * and pushes the cart instead. The motor value persists between frames, so speed builds up
 * gradually. Forces are scaled by the cube of the cart's scale, so at 0.7 they drop to 0.343.
 */
#include "builders/vehicle/Drive.hpp"

namespace crag {
namespace {

constexpr float rollingSpeed = 10;  ///< Above this, the other button brakes.
constexpr float brakingMotor = 10;
constexpr float mudMotor = 30;
constexpr float mudDamping = 7;
constexpr float torquePerMotor = 4;
constexpr float maxTilt = 30;
constexpr float rightingTorque = 6;  ///< Per degree of tilt.
constexpr float airTorque = 750;
constexpr float fallImpulse = 6;
constexpr float floatImpulse = -4;
constexpr float flipAngle = 300;

}  // namespace

Drive::Drive(Level& level, Chassis& chassis)
    : level_(level),
      chassis_(chassis),
      cart_(*chassis.cart),
      rear_(level, chassis, *chassis.wheels[0]),
      front_(level, chassis, *chassis.wheels[1]) {}

void Drive::press(Direction side, Phase phase) {
    if (phase == Phase::began) direction_ = side;
    // Releasing a button counts only if its direction still holds. Press right, then left, then
    // release right: left goes on.
    if (phase == Phase::ended && direction_ == side) cruise();
}

void Drive::step() {
    isGrounded() ? roll() : fly();
}

void Drive::stopSprays() {
    rear_.stopSpray();
    front_.stopSpray();
}

void Drive::forgetSprays() {
    rear_.forgetSpray();
    front_.forgetSpray();
}

void Drive::roll() {
    // The angle is remembered in each grounded frame, so the difference is the turn made in the
    // air. From 10 to 320 degrees is 310 and counts as a flip.
    if (std::abs(oldRotation_ - cart_.rotation()) >= flipAngle && !onRope) {
        level_.game.post(UnlockAchievement{Achievement::flip});
    }
    rememberRotation();
    runMotor();
    rear_.spray(direction_);
    front_.spray(direction_);
    keepUpright();

    cart_.body().setAngularDamping(0);
    for (const auto& wheel : chassis_.wheels) {
        wheel->body().applyTorque(myVelocity_ * torquePerMotor * strength());
        wheel->body().setLinearDamping(linearDamping_);
    }
}

// The order matters: mud overrides braking and speeding up. With sign 1 and a velocity of -50, the
// cart still rolls the other way faster than 10, so it brakes. At top speed nothing changes.
void Drive::runMotor() {
    if (direction_ == Direction::cruise) {
        myVelocity_ = 0;
        linearDamping_ = tuning::cruiseStop;
    } else if (rear_.terrain() == Terrain::mud || front_.terrain() == Terrain::mud) {
        myVelocity_ = mudMotor * sign();
        linearDamping_ = mudDamping;
    } else if (cart_.body().velocity().x * sign() < -rollingSpeed) {
        myVelocity_ = brakingMotor * sign();
        linearDamping_ = tuning::stopSpeed;
    } else if (myVelocity_ * sign() < tuning::maxSpeed) {
        myVelocity_ += tuning::speedIncrement * sign();
        linearDamping_ = tuning::cruiseStop;
    }
}

void Drive::keepUpright() {
    const float tilt = wrapDegrees(cart_.rotation());
    // Helps only while the wheel on the lower side touches the ground. A tilt of 40 gives a torque
    // of -240 at full scale.
    if ((tilt < -maxTilt && rear_.isGrounded()) || (tilt > maxTilt && front_.isGrounded())) {
        cart_.body().applyTorque(-rightingTorque * tilt * strength());
    }
}

void Drive::fly() {
    Body& body = cart_.body();
    body.setAngularDamping(onRope ? 40 : 10);
    if (!onRope)
        body.applyImpulse({0, (floatLikeAFeather ? floatImpulse : fallImpulse) * strength()}, cart_.position());
    // Clears the damping that roll() set, which would otherwise slow the wheels in flight.
    for (const auto& wheel : chassis_.wheels) wheel->body().setLinearDamping(0);
    body.applyTorque(airTorque * sign() * strength());
}

}  // namespace crag
