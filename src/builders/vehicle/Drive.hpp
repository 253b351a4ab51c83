#pragma once

#include "builders/vehicle/Tyre.hpp"

namespace crag {

/// Turns the held button into torque on the wheels while one of them is on the ground, and into a spin in the air.
class Drive {
public:
    Drive(Level& level, Chassis& chassis);

    void press(Direction side, Phase phase);
    void cruise() { direction_ = Direction::cruise; }

    /// Once a frame while the vehicle has bodies.
    void step();

    bool isGrounded() const { return rear_.isGrounded() || front_.isGrounded(); }

    /// Until the driver or the ground changes. A vehicle that gets new bodies sprays again at once.
    void stopSprays();
    void forgetSprays();

    /// A flip is counted from here.
    void rememberRotation() { oldRotation_ = cart_.rotation(); }

    bool onRope = false;
    bool floatLikeAFeather = false;

private:
    void roll();
    void runMotor();
    void keepUpright();
    void fly();
    float sign() const { return static_cast<float>(direction_); }

    /// Torques and impulses go with the vehicle's volume.
    float strength() const { return chassis_.scale() * chassis_.scale() * chassis_.scale(); }

    Level& level_;
    Chassis& chassis_;
    Node& cart_;
    Tyre rear_;
    Tyre front_;
    Direction direction_ = Direction::cruise;
    float myVelocity_ = 0;  ///< The motor value.
    float linearDamping_ = 0;
    float oldRotation_ = 0;
};

}  // namespace crag
