// Angles, distances and anchor points. Each function has its own zero direction and sense, so none stands in for
// another. Angles are degrees, and "clockwise" is as seen on screen.
#pragma once

#include <optional>

#include "platform/base/Geometry.hpp"

namespace crag {

class Node;

/// Where the node's position would be if it were anchored at `anchor` and stayed in place. With a `layer`, its position
/// is first taken from that layer's coordinates to those of the screen. Nothing once the node is removed.
std::optional<Vec2> translateCoods(const Node& node, Vec2 anchor, const Node* layer = nullptr);

/// 0 is right, clockwise, from -180 to 180.
float angleOf(Vec2 direction);
float angleOf(Vec2 from, Vec2 to);

/// The turn at `a` that takes the direction towards `c` into that towards `b`; clockwise, from -180 to 180.
float angleOf(Vec2 a, Vec2 b, Vec2 c);

/// 0 is down, clockwise.
Vec2 radiusAngleToVector(float radius, float angle);

float getDistance(Vec2 from, Vec2 to);

/// 0 is up, clockwise, from 0 up to, but without, 360.
float accurateAngleBetween(Vec2 from, Vec2 to);

struct Polar {
    float length = 0;
    float angle = 0;
};

/// 0 is down, counter-clockwise.
Polar toPolarCoordinates(Vec2 point);

/// 0 is right, clockwise: it undoes `toPolarCoordinates` only with x and y swapped.
Vec2 toCartesianCoordinates(float length, float angle);

/// 0 is up, clockwise like a node's rotation; rounded up to a whole degree, from -90 to 270.
float displayAngle(Vec2 direction);

/// The unit vector of a display angle.
Vec2 displayDirection(float degrees);

}  // namespace crag
