// The events that stay within a level.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Color.hpp"
#include "platform/input/Events.hpp"

namespace crag {

enum class Control { left, right, climbRope, extendRope, cutRope };

/// A drive or rope button publishes every phase of its touch. A press always ends with `ended`.
template <Control>
struct ControlTouched {
    Phase phase = Phase::began;
};

using OnLeft = ControlTouched<Control::left>;
using OnRight = ControlTouched<Control::right>;
using ClimbRope = ControlTouched<Control::climbRope>;
using ExtendRope = ControlTouched<Control::extendRope>;
using CutRope = ControlTouched<Control::cutRope>;

/// The play/stop button has set the new mode.
struct ChangePlayDesign {};
struct ResetLevel {};
struct DeleteAllPieces {};
struct UpdateHowMany {};

/// Design pieces drop their marking and their options.
struct ClearPieceTouch {};

/// `position` is on the screen.
struct FuelCollected {
    Vec2 position;
};

/// The vehicle's shield has started or stopped protecting it.
struct ShieldChanged {
    bool protects = false;
};

enum class Badge { grenade, harpoon, pause, shield, vortex, feather, shrink };

/// Asks the HUD to show a short text beside the icon of its kind.
struct DisplayInfo {
    std::string message;
    Badge mode = Badge::grenade;
    const void* id = nullptr;  ///< The messages of one effect share a slot by this.
    bool sound = false;
    bool freesSlot = false;  ///< Shows nothing.
    bool constant = false;   ///< Stays for as long as updates keep coming.
    std::optional<Color> color;
};

}  // namespace crag
