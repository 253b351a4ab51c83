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

/// Corners on an ellipse, just as many as keep each side within a pixel of the arc. `scale` is in pixels to a unit.
Perimeter ellipse(Vec2 center, Vec2 radii, float scale);

/// Whether every point lies inside the convex perimeter, or at most `slack` outside it.
bool encloses(const Perimeter& convex, const Perimeter& points, float slack);

}  // namespace crag
