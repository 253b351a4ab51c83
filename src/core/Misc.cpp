/*
 * Plane geometry on points and nodes, built on angleOf, which measures from the right with y
 * pointing down. The other angle functions shift, swap or subtract its result to get their own
 * zero direction.
 */
#include "core/Misc.hpp"

#include <numbers>

#include "platform/display/Node.hpp"

namespace crag {

std::optional<Vec2> translateCoods(const Node& node, Vec2 anchor, const Node* layer) {
    if (node.isRemoved()) return std::nullopt;
    // The offset is measured along the node's unrotated axes, so it is scaled first and rotated
    // last. A width of 100 with its anchor moved from 0.5 to 0 gives -50 across.
    const Vec2 offset = node.size() * (anchor - node.pose().anchor) * node.scale();
    return (layer ? layer->localToContent(node.position()) : node.position()) + offset.rotated(node.rotation());
}

float angleOf(Vec2 direction) {
    // In doubles, so that the axes and diagonals come out whole.
    return static_cast<float>(std::atan2(double{direction.y}, double{direction.x}) * 180 / std::numbers::pi);
}

float angleOf(Vec2 from, Vec2 to) {
    return angleOf(to - from);
}

float angleOf(Vec2 a, Vec2 b, Vec2 c) {
    // Each direction lies within -180 to 180, so their difference can reach 360 either way and has
    // to be wrapped.
    return wrapDegrees(angleOf(a, b) - angleOf(a, c));
}

Vec2 radiusAngleToVector(float radius, float angle) {
    return Vec2{0, radius}.rotated(angle);
}

float getDistance(Vec2 from, Vec2 to) {
    return (to - from).length();
}

float accurateAngleBetween(Vec2 from, Vec2 to) {
    const float angle = angleOf(from, to) + 90;
    // Up and to the left is -135, plus 90 is -45, and so 315. The fmod catches a tiny negative
    // angle that adding 360 rounds to exactly 360.
    return std::fmod(angle < 0 ? angle + 360 : angle, 360.0f);
}

Polar toPolarCoordinates(Vec2 point) {
    // Swapping x and y moves the zero to straight down: the point (0, 1) is measured as (1, 0),
    // which gives 0.
    return {point.length(), angleOf({point.y, point.x})};
}

Vec2 toCartesianCoordinates(float length, float angle) {
    return Vec2{length, 0}.rotated(angle);
}

float displayAngle(Vec2 direction) {
    return std::ceil(angleOf(direction)) + 90;
}

Vec2 displayDirection(float degrees) {
    return Vec2{0, -1}.rotated(degrees);
}

}  // namespace crag
