// The steps that bring an outline from its picture's coordinates to those of a body.
#pragma once

#include "platform/physics/Outline.hpp"

namespace crag {

/// Stretches the outline about its origin.
Outline scaleBody(Outline outline, Vec2 factor);

Outline moveOutLine(Outline outline, Vec2 offset);

/// Mirrors the outline left to right about its origin. The order is reversed, so it still runs the same way round.
Outline flipBody(Outline outline);

}  // namespace crag
