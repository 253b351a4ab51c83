#pragma once

#include "platform/display/Node.hpp"

namespace crag {

class Level;

/// Darkens a night level during a run, all but the beam of the vehicle's headlight. By day it does nothing.
class NightLights {
public:
    explicit NightLights(Level& level);

    /// Hides the interior lights and widens the opening, for a vehicle that has vanished. The next PlayMode undoes it.
    void loseVehicle();

private:
    void show();
    void hide();
    void follow();

    Level& level_;
    Scope running_;
    Ref<Node> nightOverlay_;
    Ref<Node> interiorLights_;
};

}  // namespace crag
