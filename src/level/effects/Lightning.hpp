#pragma once

#include "platform/base/Random.hpp"
#include "platform/display/Group.hpp"

namespace crag {

struct Bolt {
    Vec2 from;
    Vec2 to;
    Color color;
    float displacement = 0;  ///< How far its middle may stray from the straight way.
};

/// Draws a jagged, branching bolt that fades at once.
Ref<Group> createLightning(Group& parent, Random& random, const Bolt& bolt);

}  // namespace crag
