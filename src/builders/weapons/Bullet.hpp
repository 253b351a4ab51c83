// What a minigun fires.
#pragma once

#include "level/Level.hpp"

namespace crag {

/// `rotation` is the gun's: at 0 the bullet flies to the right, give or take its spread.
void fireBullet(Level& level, Vec2 muzzle, float rotation);

}  // namespace crag
