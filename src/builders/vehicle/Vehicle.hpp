/*
 * Declares the vehicle as a level object put together from a chassis, a drive, floating and
 * shrinking. Commands arrive as a variant, and overload resolution on obey picks the handler, so a
 * command type that no overload accepts fails to compile.
 */
#pragma once

#include "builders/vehicle/Floating.hpp"
#include "builders/vehicle/Shrinking.hpp"

namespace crag {

/// What the player drives. It ignores freezes of the world; other objects act on it only through commands.
class Vehicle final : public LevelObject {
public:
    Vehicle(Level& level, const Placement& record);

private:
    friend class Shrinking;
    // A vortex takes the vehicle from none to vanished, then to moving, and reappearing leads back
    // to none.
    enum class Travel { none, vanished, moving };

    void start();
    void addPhysics();
    void removePhysics();
    void step();
    void watchCrush();
    void forgiveCrush() { crushCountdown_.cancel(); }
    void lockCar();
    void unlockCar();

    void obey(const command::Nothing&) {}
    void obey(const command::FastForward& order);
    void obey(const command::HarpoonCollision& order);
    void obey(const command::VortexCollision& order);
    void obey(const command::ShrinkCollision&) { shrinking_.shrink(); }
    void obey(const command::FeatherCollision&) { floating_.addFeather(); }
    void obey(const command::NextLevelBomb&);
    void obey(const command::ExplodeCar& order);
    void obey(const command::ShieldCollision& order);
    void obey(const command::LockCar& order);
    void obey(const command::BulletCollision&);

    void vanish();
    void travelTo(Vec2 destination, Millis time);
    void reappear();

    // Declaration order matters from here on: the chassis is built from the group, the drive from
    // the chassis, and floating from the drive.
    Ref<Group> group_;
    Chassis chassis_;
    Drive drive_{level(), chassis_};
    Floating floating_{scope(), sound(), drive_};
    Shrinking shrinking_{*this};
    Ref<Group> bulletHoles_ = group_->add<Group>({});
    // A scope of its own, so that cancelling a journey's tweens leaves the vehicle's other
    // listeners alone.
    Scope traveling_{scope()};
    Handle waitingToStart_;
    Handle stepping_;  ///< Runs while it has its play bodies.
    Handle crushCountdown_;
    Travel travel_ = Travel::none;
    bool wasCompressed_ = false;
    bool ignorePlayerCrush_ = false;
};

}  // namespace crag
