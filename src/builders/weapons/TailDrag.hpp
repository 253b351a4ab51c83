// What makes rockets and the harpoon fly point first, like an arrow.
#pragma once

#include "platform/display/Node.hpp"

namespace crag {

/// For one frame, drags at a point behind the missile: the harder, the more its nose is off its path. `facing` is a
/// unit vector.
void applyTailDrag(Node& missile, Vec2 facing, float dragFactor);

}  // namespace crag
