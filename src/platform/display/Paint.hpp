// How the inside and the edge of a shape are painted.
#pragma once

#include <variant>

#include "platform/base/Color.hpp"
#include "platform/display/Picture.hpp"

namespace crag {

struct Gradient {
    Color top;
    Color bottom;
};

/// About the shape's centre. The radii are fractions of its size, and `aspect` squeezes the rings from top to bottom.
struct RadialGradient {
    Color inner;
    Color outer;
    float innerRadius = 0;
    float outerRadius = 0.5f;
    float aspect = 1;
};

/// A picture that repeats from the top-left corner, in cells of this size.
struct Pattern {
    Picture picture;
    Vec2 cell;
};

using Fill = std::variant<Color, Gradient, RadialGradient, Pattern>;

/// Centred on the edge. It adds nothing to the node's size.
struct Stroke {
    float width = 0;
    Color color;
};

}  // namespace crag
