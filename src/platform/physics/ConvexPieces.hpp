// Splits outlines into the small convex polygons that a body can be made of.
#pragma once

#include "platform/physics/Outline.hpp"

namespace crag {

inline constexpr std::size_t maxPieceCorners = 8;

/// Clockwise pieces that together cover the outline, less any sliver too thin to collide. An outline may run either way
/// round; one that crosses itself is covered in part.
std::vector<Outline> splitIntoConvexPieces(Outline outline);

}  // namespace crag
