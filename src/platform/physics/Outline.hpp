// The shapes of pictures, as polygons.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Geometry.hpp"

namespace crag {

/// The corners of a simple polygon, convex or not. Its origin is the top-left corner of the picture that it belongs to.
using Outline = std::vector<Vec2>;

/// The opacity of every pixel of a picture, row by row.
struct Silhouette {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

/// The outline of the largest opaque area, at most `coarseness` pixels off. Straight edges and sharp tips stay exact.
Outline traceOutline(const Silhouette& silhouette, float coarseness);

}  // namespace crag
