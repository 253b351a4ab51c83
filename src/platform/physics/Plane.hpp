// The plane geometry that tracing and splitting outlines share.
#pragma once

#include "platform/base/Geometry.hpp"

namespace crag::plane {

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Twice the area of the triangle: positive where the path through the three points turns clockwise on screen.
constexpr float turn(Vec2 from, Vec2 at, Vec2 to) {
    return cross(at - from, to - at);
}

inline float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float share = from == to ? 0 : std::clamp(dot(point - from, along) / dot(along, along), 0.0f, 1.0f);
    return (point - from - along * share).length();
}

}  // namespace crag::plane
