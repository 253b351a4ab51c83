#include "platform/physics/Outline.hpp"

#include <numeric>
#include <span>

#include "platform/physics/Contour.hpp"
#include "platform/physics/Plane.hpp"

namespace crag {
namespace {

using plane::cross;
using plane::dot;

/// How far, in pixels, the stairs of an unsmoothed straight edge stray from it.
constexpr float straightness = 0.6f;

/// A corner this near to a whole pixel was drawn on it.
constexpr float snapDistance = 0.2f;

/// Sides that meet at a smaller angle have no crossing worth the name.
constexpr float parallelSine = 0.02f;

/// A bevel between sides that meet at a smaller angle would be a lip.
constexpr float bevelSine = 0.5f;

/// A run of contour points, both ends included.
using Stretch = std::span<const Vec2>;

struct Line {
    Vec2 point;
    Vec2 direction;  ///< Of length 1.

    Vec2 nearestTo(Vec2 other) const { return point + direction * dot(other - point, direction); }
};

/// The point of a stretch that lies farthest from its chord.
struct Bulge {
    std::size_t index = 0;
    float height = 0;
};

Bulge findBulge(Stretch stretch) {
    Bulge bulge;
    for (std::size_t i = 1; i + 1 < stretch.size(); ++i) {
        const float height = plane::distanceToSegment(stretch[i], stretch.front(), stretch.back());
        if (height > bulge.height) bulge = {i, height};
    }
    return bulge;
}

/// Cuts the stretch at its bulges until every side is flat enough, and joins again what was cut without need.
void cutIntoSides(Stretch stretch, float tolerance, std::vector<Stretch>& sides) {
    if (const Bulge bulge = findBulge(stretch); bulge.height > tolerance) {
        cutIntoSides(stretch.first(bulge.index + 1), tolerance, sides);
        cutIntoSides(stretch.subspan(bulge.index), tolerance, sides);
        return;
    }
    if (!sides.empty()) {
        const Stretch joined(sides.back().data(), stretch.data() + stretch.size());
        if (findBulge(joined).height <= tolerance) {
            sides.back() = joined;
            return;
        }
    }
    sides.push_back(stretch);
}

Vec2 meanOf(Stretch stretch) {
    return std::accumulate(stretch.begin(), stretch.end(), Vec2{}) / static_cast<float>(stretch.size());
}

Line lineThrough(Vec2 from, Vec2 to) {
    return {from, (to - from) / (to - from).length()};
}

/// The line that a straight side follows, judged by its middle, away from blurred corners. Of a curved side, the chord.
Line fitLine(Stretch side) {
    const Line chord = lineThrough(side.front(), side.back());
    const std::size_t margin = (side.size() + 2) / 4;
    const Stretch middle = side.subspan(margin, side.size() - 2 * margin);
    if (middle.size() < 2) return chord;
    const Line line = lineThrough(meanOf(middle.first(middle.size() / 2)), meanOf(middle.last(middle.size() / 2)));
    const auto liesOnLine = [&](Vec2 point) {
        return std::abs(cross(line.direction, point - line.point)) <= straightness;
    };
    return std::ranges::all_of(middle, liesOnLine) ? line : chord;
}

/// Where the lines of two sides cross, if that is near the contour point that the sides share. A wide rounding is cut
/// off instead, so that neither side has to lean.
Outline findCorners(Stretch before, Stretch after, float tolerance) {
    const Vec2 shared = after.front();
    const Line in = fitLine(before);
    const Line out = fitLine(after);
    const float sine = cross(in.direction, out.direction);
    if (std::abs(sine) < parallelSine) return {shared};

    const Vec2 crossing = in.point + in.direction * (cross(out.point - in.point, out.direction) / sine);
    // A sharp tip fades from the contour where it gets thinner than a pixel.
    const float fadedLength = dot(in.direction, out.direction) < 0 ? 1 / std::abs(sine) : 0;
    if ((crossing - shared).length() <= tolerance + fadedLength) return {crossing};
    if (std::abs(sine) < bevelSine) return {shared};
    return {in.nearestTo(shared), out.nearestTo(shared)};
}

float snap(float coordinate, int limit) {
    const float whole = std::round(coordinate);
    return std::clamp(std::abs(coordinate - whole) <= snapDistance ? whole : coordinate, 0.0f,
                      static_cast<float>(limit));
}

/// Makes the ring start and end at the point farthest from its middle, which is surely a corner.
void openAtCorner(std::vector<Vec2>& ring) {
    const Vec2 middle = meanOf(ring);
    std::ranges::rotate(ring,
                        std::ranges::max_element(ring, {}, [&](Vec2 point) { return (point - middle).length(); }));
    ring.push_back(ring.front());
}

}  // namespace

Outline traceOutline(const Silhouette& silhouette, float coarseness) {
    auto [points, area] = traceContour(silhouette);
    if (points.empty()) return {};

    // A thin shape must not be flattened into a line.
    const float halfThickness = static_cast<float>(area) / static_cast<float>(points.size());
    const float tolerance = std::max(std::min(coarseness, halfThickness), straightness);
    openAtCorner(points);
    std::vector<Stretch> sides;
    cutIntoSides(points, tolerance, sides);
    if (sides.size() < 3) return {};

    Outline outline;
    Stretch before = sides.back();
    for (const Stretch side : sides) {
        for (const Vec2 corner : findCorners(before, side, tolerance)) {
            outline.push_back({snap(corner.x, silhouette.width), snap(corner.y, silhouette.height)});
        }
        before = side;
    }
    return outline;
}

}  // namespace crag
