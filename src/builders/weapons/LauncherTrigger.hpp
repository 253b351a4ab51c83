// How the harpoon and the placed launcher take over from the driver, and hand back.
#pragma once

#include "level/Commands.hpp"
#include "level/Level.hpp"

namespace crag {

/// Calls `deploy` when the vehicle touches the launcher while that stands upright on firm ground. A toppled one is
/// knocked away instead. Either happens once. Arm it before its body has met the ground; cancel the handle to disarm.
Handle armLauncher(Level& level, Scope& scope, Node& launcher, Scope::Action deploy);

/// Freezes the world and holds the vehicle while the player aims. It ends with its owner at the latest.
class AimingHold {
public:
    /// `sender` is the `id` of its commands.
    AimingHold(Level& level, Scope& owner, const void* sender = nullptr);
    AimingHold(const AimingHold&) = delete;

    void begin();

    /// Resumes the world, and lets the vehicle hang on a rope until the end.
    void pull();

    /// Releases the vehicle and resumes the world, as far as either is still to be done.
    void end();

private:
    enum class State { free, aiming, onRope };

    void send(command::HarpoonCollision::Action action) const;

    Level& level_;
    const void* sender_;
    State state_ = State::free;
};

}  // namespace crag
