// The marks of violence on the vehicle.
#pragma once

#include "level/Level.hpp"

namespace crag {

/// Plays the explosion at `center`, and ends the run when that is over.
void blowUp(Level& level, Vec2 center, std::optional<std::string> message);

/// For whatever may blow the vehicle up: the pictures are then ready before it happens.
void prepareBlowUp(Level& level);

/// Adds a hole to `decals`, a group that lies on the cart, and shows the impact.
void addBulletHole(Level& level, Group& decals, const Node& cart);

}  // namespace crag
