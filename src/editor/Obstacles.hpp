// What stands in a design piece's way.
#pragma once

namespace crag {

class Level;
class Node;

/// Whether the piece's body overlaps anything that is not of a collision-safe kind.
bool overlapsObstacle(const Level& level, const Node& piece);

/// The same, but a piece that is itself of a collision-safe kind minds only no-build zones.
bool isDropBlocked(const Level& level, Node& piece);

}  // namespace crag
