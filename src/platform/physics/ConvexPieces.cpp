/*
 * Cuts an outline into triangles by clipping its ears, and merges each new triangle with earlier
 * pieces while the result stays convex and within the corner limit. The cutting and merging rely
 * on clockwise order, where a positive turn marks a convex corner, so the order is settled before
 * they start. Flat corners go from the outline first, and from the pieces last, since merging can
 * leave corners in line.
 */
#include "platform/physics/ConvexPieces.hpp"

#include <optional>

#include "platform/physics/Plane.hpp"

namespace crag {
namespace {

using plane::turn;

/// A corner that stands out less than this, in content units, is none. Box2D welds points that are 0.075 apart.
constexpr float leastCornerHeight = 0.1f;

struct Corner {
    Vec2 from;
    Vec2 at;
    Vec2 to;

    float base() const { return (to - from).length(); }
    float longestSide() const { return std::max({base(), (at - from).length(), (to - at).length()}); }
    // The turn is twice the triangle's area, so dividing it by the longest side gives the height.
    // For (0, 0), (5, 0.05), (10, 0) it is 0.5 against 0.1 * 10 = 1: flat. Coincident points give
    // 0 and count as flat too.
    bool isFlat() const { return !(std::abs(turn(from, at, to)) > leastCornerHeight * longestSide()); }

    /// Whether the point, not being one of the three, lies in their clockwise triangle or on its edge.
    bool covers(Vec2 point) const {
        if (point == from || point == at || point == to) return false;
        return turn(from, at, point) >= 0 && turn(at, to, point) >= 0 && turn(to, from, point) >= 0;
    }
};

Corner cornerOf(const Outline& polygon, std::size_t index) {
    const std::size_t count = polygon.size();
    return {polygon[(index + count - 1) % count], polygon[index], polygon[(index + 1) % count]};
}

void eraseCorner(Outline& polygon, std::size_t index) {
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(index));
}

void dropFlatCorners(Outline& polygon) {
    for (std::size_t i = 0; i < polygon.size();) {
        if (cornerOf(polygon, i).isFlat()) {
            eraseCorner(polygon, i);
            // A removal changes both neighbouring corners, perhaps across the end of the list, so
            // the check starts over. Once only two corners are left both are flat, and the outline
            // ends up empty.
            i = 0;
        } else {
            ++i;
        }
    }
}

bool isClockwise(const Outline& polygon) {
    float area = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) area += turn(polygon[0], polygon[i - 1], polygon[i]);
    return area > 0;
}

bool isConvex(const Outline& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        if (const auto [from, at, to] = cornerOf(polygon, i); turn(from, at, to) < 0) return false;
    }
    return true;
}

/// The corner that comes off with the shortest cut, which keeps the triangles stout.
std::optional<std::size_t> findEar(const Outline& polygon) {
    std::optional<std::size_t> ear;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner corner = cornerOf(polygon, i);
        if (turn(corner.from, corner.at, corner.to) <= 0) continue;
        if (ear && corner.base() >= cornerOf(polygon, *ear).base()) continue;
        if (std::ranges::none_of(polygon, [&](Vec2 point) { return corner.covers(point); })) ear = i;
    }
    return ear;
}

std::vector<Outline> triangulate(Outline polygon) {
    std::vector<Outline> triangles;
    // Two remaining corners have a turn of 0 and yield no ear, which ends the loop. An outline
    // that crosses itself may run out of ears sooner, and the rest stays uncovered.
    while (const auto ear = findEar(polygon)) {
        const auto [from, at, to] = cornerOf(polygon, *ear);
        triangles.push_back({from, at, to});
        eraseCorner(polygon, *ear);
    }
    return triangles;
}

/// The two as one piece, when they share a side and that piece is allowed.
std::optional<Outline> unite(const Outline& a, const Outline& b) {
    // The two shared corners count once: 3 + 7 - 2 = 8 is allowed, 3 + 8 - 2 = 9 is not.
    if (a.size() + b.size() - 2 > maxPieceCorners) return {};
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Both pieces run clockwise, so they pass along a shared side in opposite directions.
            // For A, B, C and A, C, D that side is C to A in the first and A to C in the second;
            // the whole becomes A, B, C, D.
            if (a[i] != b[j] || cornerOf(a, i).from != cornerOf(b, j).to) continue;
            Outline whole;
            for (std::size_t k = 0; k < a.size(); ++k) whole.push_back(a[(i + k) % a.size()]);
            for (std::size_t k = 2; k < b.size(); ++k) whole.push_back(b[(j + k) % b.size()]);
            if (isConvex(whole)) return whole;
        }
    }
    return {};
}

}  // namespace

std::vector<Outline> splitIntoConvexPieces(Outline outline) {
    dropFlatCorners(outline);
    if (!isClockwise(outline)) std::ranges::reverse(outline);

    std::vector<Outline> pieces;
    for (Outline& piece : triangulate(std::move(outline))) {
        // The test also does the merging: the piece grows with each earlier one it absorbs, and
        // the next is tried against the grown piece.
        std::erase_if(pieces, [&](const Outline& earlier) {
            const auto whole = unite(piece, earlier);
            if (whole) piece = *whole;
            return whole.has_value();
        });
        pieces.push_back(std::move(piece));
    }
    std::ranges::for_each(pieces, dropFlatCorners);
    std::erase_if(pieces, [](const Outline& piece) { return piece.size() < 3; });
    return pieces;
}

}  // namespace crag
