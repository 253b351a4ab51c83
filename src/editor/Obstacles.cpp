/*
 * Judges whether a design piece may lie where it is, from the nodes that the physics finds
 * overlapping its body.
 */
#include "editor/Obstacles.hpp"

#include "level/Identity.hpp"
#include "level/Level.hpp"

namespace crag {
namespace {

// Looks the node up by its name among the tile types. A name that is not there counts as an
// obstacle.
bool isCollisionSafe(const Level& level, Node& node) {
    const auto& kinds = level.game.common.tileTypes;
    const auto kind = kinds.find(identityOf(node).name);
    return kind != kinds.end() && kind->second.properties.isTrue("collisionSafe");
}

}  // namespace

bool overlapsObstacle(const Level& level, const Node& piece) {
    return std::ranges::any_of(level.game.engine.physics.overlapping(piece),
                               [&](const Ref<Node>& other) { return !isCollisionSafe(level, *other); });
}

bool isDropBlocked(const Level& level, Node& piece) {
    if (!isCollisionSafe(level, piece)) return overlapsObstacle(level, piece);
    // A collision-safe piece may overlap solid ones, so only nodes with this id stop it.
    return std::ranges::any_of(level.game.engine.physics.overlapping(piece),
                               [](const Ref<Node>& other) { return idOf(*other) == "hazard"; });
}

}  // namespace crag
