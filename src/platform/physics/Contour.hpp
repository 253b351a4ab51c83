// The edge of a picture's opaque area, pixel by pixel.
#pragma once

#include "platform/physics/Outline.hpp"

namespace crag {

struct Contour {
    /// Clockwise, one for each side of a pixel on the edge, and placed within the pixel by its opacity.
    std::vector<Vec2> points;
    int area = 0;  ///< In pixels.
};

/// Round the largest area that is at least half opaque; holes are ignored. Empty when there is no such area.
Contour traceContour(const Silhouette& silhouette);

}  // namespace crag
