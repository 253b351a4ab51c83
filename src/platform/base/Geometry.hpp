// Points, rectangles and transforms in content units. y grows downward, and angles are degrees, clockwise on screen.
#pragma once

#include <algorithm>
#include <cmath>

namespace crag {

// Provides the value types for layout and drawing: points, boxes and affine maps. Angles stay in
// degrees until the trigonometry needs radians. Rect finds its places through the componentwise
// arithmetic of Vec2, and Transform maps both points and boxes, so nested transforms can be
// multiplied into one and inverted to go back.
constexpr float toRadians(float degrees) {
    return degrees * 0.017453292519943295f;
}
constexpr float toDegrees(float radians) {
    return radians * 57.29577951308232f;
}

/// The same direction, from -180 to 180.
inline float wrapDegrees(float degrees) {
    // Takes away the nearest whole number of turns: 270 becomes -90. Both ends occur, as 180 stays
    // 180 but 540 becomes -180.
    return std::remainder(degrees, 360.0f);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr Vec2 both(float value) { return {value, value}; }

    float length() const { return std::sqrt(x * x + y * y); }

    Vec2 rotated(float degrees) const {
        const float cos = std::cos(toRadians(degrees));
        const float sin = std::sin(toRadians(degrees));
        // As y grows downward, this turns clockwise on screen: {1, 0} by 90 degrees becomes about
        // {0, 1}, which points down.
        return {x * cos - y * sin, x * sin + y * cos};
    }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
};

/// Places within a box, as fractions of its size.
namespace anchor {
inline constexpr Vec2 topLeft{0, 0}, top{0.5f, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5f, 1}, bottomRight{1, 1};
}  // namespace anchor

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect at(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }

    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Vec2 size() const { return {width, height}; }
    // In a box at {10, 20} that is 100 wide and 40 high, the anchor {0.5, 1} gives {60, 60}.
    constexpr Vec2 point(Vec2 anchor) const { return Vec2{x, y} + size() * anchor; }
    constexpr Vec2 center() const { return point(anchor::center); }

    /// Edges included.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }

    constexpr Rect united(const Rect& other) const {
        // An empty box still counts as a point: {0, 0, 0, 0} united with {10, 10, 5, 5} gives {0,
        // 0, 15, 15}, so begin with a real box.
        const Vec2 corner{std::min(x, other.x), std::min(y, other.y)};
        return at(corner, Vec2{std::max(right(), other.right()), std::max(bottom(), other.bottom())} - corner);
    }

    bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Transform of(Vec2 position, float rotation, Vec2 scale) {
        const Vec2 along = rotation == 0 ? Vec2{1, 0} : Vec2{1, 0}.rotated(rotation);
        // The y axis is the x axis turned by a quarter, each with its own scale: rotation 90 and
        // scale {2, 3} give about {0, 2} and {-3, 0}.
        return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
    }

    // Leaves the origin out, as suits distances and axes, which have no position.
    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + direction(point); }

    /// The upright box round the mapped one.
    constexpr Rect operator()(const Rect& box) const {
        const Vec2 across = xAxis * box.width;
        const Vec2 down = yAxis * box.height;
        // The mapped sides may lean either way, so their absolute extents are added: a unit square
        // turned by 45 degrees is 0.707 + 0.707 = 1.414 wide.
        const Vec2 size{std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
        return Rect::at((*this)(box.center()) - size / 2, size);
    }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }

    constexpr Transform inverse() const {
        // Must not be 0, as it would be with a scale of 0 on either axis, because both new axes
        // are divided by it.
        const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        Transform back{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        // Chosen so that the old origin maps back to {0, 0}. It needs the new axes, so it comes
        // after them.
        back.origin = -back.direction(origin);
        return back;
    }
};

}  // namespace crag
