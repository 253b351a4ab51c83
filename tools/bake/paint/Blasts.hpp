// Explosions: a flash, a ball of fire that billows out and cools to smoke, sparks and wreckage.
#pragma once

#include "bake/picture/Sheet.hpp"

namespace crag::bake::paint {

/// Variants count from 1 to 3.
Frames carExplosion(int variant);
Frames grenadeExplosion(int variant);
Frames rocketExplosion();

}  // namespace crag::bake::paint
