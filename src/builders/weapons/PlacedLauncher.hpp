#pragma once

#include "builders/weapons/Emplacement.hpp"
#include "builders/weapons/LauncherTrigger.hpp"

namespace crag {

/// The cannon that the player places. When the vehicle touches it, the player aims it by tapping and fires its one
/// rocket with a double tap. From then on it is ground.
class PlacedLauncher final : public Emplacement {
public:
    PlacedLauncher(Level& level, const Placement& record);

private:
    void deploy();
    void aimAt(const Tap& tap);
    void launch();
    void becomeGround();

    AimingHold hold_{level(), working_};
    Scope aiming_{working_};
    Handle turning_;
};

}  // namespace crag
