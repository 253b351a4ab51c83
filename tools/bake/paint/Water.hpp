// Water whose waves rise and fall on the spot, so that tiles of it join side by side.
#pragma once

#include "bake/picture/Sheet.hpp"

namespace crag::bake::paint {

Frames openWater();

/// Replaces the drawn frame "bank" by the frames of water lapping at it.
void floodBank(Frames& frames);
/// Stands the two drawn ends of an island in water, and adds the waves of a left and a right shore.
void floodIsland(Frames& frames);

}  // namespace crag::bake::paint
