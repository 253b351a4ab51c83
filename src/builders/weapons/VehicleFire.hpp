#pragma once

#include "level/LevelObject.hpp"

namespace crag {

/// The one sequence of every flame sheet.
inline constexpr Sequence flames{1, 32, 1280ms};

/// The fire that one pit sets on the vehicle: it swallows the vehicle and blows it up, unless it is put out in time.
/// A freeze of the world does not stop it.
class VehicleFire {
public:
    VehicleFire(Level& level, Scope& pit);

    /// Does nothing to a vehicle that is burning already, or gone.
    void ignite();
    void putOut();
    bool hasBurntVehicle() const { return state_ == State::burnt; }

private:
    enum class State { out, burning, burnt };

    void addFlame();
    void consumeVehicle();

    Level& level_;
    Scope changing_;  ///< The fades of catching fire, or those of going out.
    Ref<Sprite> flame_;
    Channel crackle_;
    State state_ = State::out;
};

}  // namespace crag
