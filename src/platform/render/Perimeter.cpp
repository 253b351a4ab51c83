/*
 * Makes and reshapes the closed outlines that get drawn as triangles. Corners are listed once and
 * the last side runs back to the first, which is why the loops over sides wrap their index.
 * roundedBox and ellipse choose their number of corners by the size in pixels, while the other
 * functions move, split or test an outline. Growing and enclosing work out from the order of the
 * corners which side is outside, so either direction will do, but the outline has to be convex.
 */
#include "platform/render/Perimeter.hpp"

#include <numbers>

namespace crag {
namespace {

/// In units. Corners that are closer than this give a side no direction.
constexpr float shortestSide = 0.01f;

/// Enough for a quarter circle to stay within a tenth of a pixel of its arc.
int stepsPerQuarter(float radiusInPixels) {
    // A radius of 25 pixels gets 9 steps of 10 degrees, whose chords stray from the arc by 25 × (1
    // − cos 5°), about 0.095 pixels.
    return std::clamp(static_cast<int>(std::ceil(1.8f * std::sqrt(radiusInPixels))), 2, 64);
}

// Points out of an outline that runs clockwise on screen, where y goes down: a top side running
// right gives (0, -1). A side without length gives a zero vector instead of a division by zero.
Vec2 normalOf(Vec2 from, Vec2 to) {
    const Vec2 side = to - from;
    return Vec2{side.y, -side.x} / std::max(side.length(), 1e-6f);
}

// Compares corners a third of the way round from each other, since direct neighbours on a fine
// curve lie almost in line.
bool runsClockwise(const Perimeter& perimeter) {
    const Vec2 first = perimeter[perimeter.size() / 3] - perimeter.front();
    const Vec2 second = perimeter[perimeter.size() * 2 / 3] - perimeter.front();
    return first.x * second.y > first.y * second.x;
}

}  // namespace

Perimeter roundedBox(const Rect& box, Vec2 cornerRadii, float scale) {
    const Vec2 radii{std::min(cornerRadii.x, box.width / 2), std::min(cornerRadii.y, box.height / 2)};
    const int steps = radii.x > 0 && radii.y > 0 ? stepsPerQuarter(std::max(radii.x, radii.y) * scale) : 0;
    if (steps == 0) return {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}};

    Perimeter perimeter;
    float angle = 180;
    // The inner call has no radii, so it gives the four centres of the arcs, clockwise from the
    // top left. The first arc therefore starts at 180 degrees, its left end.
    for (const Vec2 center : roundedBox(Rect::at(Vec2{box.x, box.y} + radii, box.size() - radii * 2))) {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 corner = center + Vec2{1, 0}.rotated(angle + 90.0f * step / steps) * radii;
            // Where a radius is half the box's side, one arc ends where the next begins. The
            // double is dropped, as is the one between the last corner and the first below.
            if (perimeter.empty() || (corner - perimeter.back()).length() > shortestSide) perimeter.push_back(corner);
        }
        angle += 90;
    }
    if ((perimeter.front() - perimeter.back()).length() <= shortestSide) perimeter.pop_back();
    return perimeter;
}

Perimeter transformed(Perimeter perimeter, const Transform& transform) {
    for (Vec2& corner : perimeter) corner = transform(corner);
    return perimeter;
}

// Keeps the number and order of the corners, which callers rely on to pair outlines by index. A
// negative distance shrinks.
Perimeter grown(const Perimeter& perimeter, float distance) {
    const std::size_t count = perimeter.size();
    if (count < 3) return perimeter;
    const float outward = runsClockwise(perimeter) ? distance : -distance;
    Perimeter result(count);
    Vec2 before = normalOf(perimeter.back(), perimeter.front());
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 after = normalOf(perimeter[i], perimeter[(i + 1) % count]);
        // Dividing by this moves both sides by the full distance: at a right angle it is 1, and
        // the corner moves by the distance along each normal. The floor of 0.5 stops sharp corners
        // from shooting out, so none moves more than twice the distance.
        const float mitre = std::max(1 + before.x * after.x + before.y * after.y, 0.5f);
        result[i] = perimeter[i] + (before + after) * (outward / mitre);
        before = after;
    }
    return result;
}

// `longest` must be above zero. Original corners are kept: a side of 50 with a longest piece of 20
// becomes 3 pieces. A side without length yields none.
Perimeter subdivided(const Perimeter& perimeter, float longest) {
    Perimeter result;
    for (std::size_t i = 0; i < perimeter.size(); ++i) {
        const Vec2 side = perimeter[(i + 1) % perimeter.size()] - perimeter[i];
        const int pieces = static_cast<int>(std::ceil(side.length() / longest));
        for (int piece = 0; piece < pieces; ++piece) result.push_back(perimeter[i] + side * piece / pieces);
    }
    return result;
}

Perimeter ellipse(Vec2 center, Vec2 radii, float scale) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr int fewest = 8;
    const float pixels = std::max(radii.x, radii.y) * scale;
    // A chord over this angle strays one pixel from the arc. For a radius of 100 pixels that is
    // about 0.283 radians, hence 23 corners. Up to one pixel a quarter turn is used, as acos has
    // no value for the smallest radii.
    const float widestStep = pixels > 1 ? std::acos(1 - 1 / pixels) * 2 : pi / 2;
    const int count = std::max(fewest, static_cast<int>(std::ceil(2 * pi / widestStep)));
    Perimeter corners;
    corners.reserve(count);
    for (int step = 0; step < count; ++step) {
        const float angle = 2 * pi * static_cast<float>(step) / static_cast<float>(count);
        corners.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radii);
    }
    return corners;
}

// Each point must lie no more than `slack` outside the line through each side. With no points the
// answer is true.
bool encloses(const Perimeter& convex, const Perimeter& points, float slack) {
    if (convex.size() < 3) return false;
    const float side = runsClockwise(convex) ? 1 : -1;
    for (std::size_t i = 0; i < convex.size(); ++i) {
        const Vec2 from = convex[i];
        const Vec2 outward = normalOf(from, convex[(i + 1) % convex.size()]) * side;
        for (const Vec2 point : points) {
            const Vec2 off = point - from;
            if (off.x * outward.x + off.y * outward.y > slack) return false;
        }
    }
    return true;
}

}  // namespace crag
