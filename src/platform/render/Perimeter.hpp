// The edges of convex shapes, as closed rings of corners.
#pragma once

#include <vector>

#include "platform/base/Geometry.hpp"

namespace crag {

using Perimeter = std::vector<Vec2>;

/// Clockwise from the top left. `scale`, in pixels to a unit, decides how finely round corners are cut.
Perimeter roundedBox(const Rect& box, Vec2 cornerRadii = {}, float scale = 1);

Perimeter transformed(Perimeter perimeter, const Transform& transform);

/// Every side moved outward by `distance`, whichever way the perimeter runs.
Perimeter grown(const Perimeter& perimeter, float distance);

/// The same shape, with no side longer than `longest`.
Perimeter subdivided(const Perimeter& perimeter, float longest);

}  // namespace crag
