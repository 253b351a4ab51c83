#include "platform/physics/Contour.hpp"

namespace crag {
namespace {

constexpr int halfOpaque = 128;

/// A pixel, or the step from one to its neighbour.
struct Pixel {
    int x = 0;
    int y = 0;

    Pixel operator+(Pixel step) const { return {x + step.x, y + step.y}; }
    Pixel turnedLeft() const { return {y, -x}; }
    Pixel turnedRight() const { return {-y, x}; }
    Vec2 toVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    bool operator==(const Pixel&) const = default;
};

constexpr Pixel up{0, -1}, right{1, 0}, down{0, 1}, left{-1, 0};

struct Area {
    Pixel first;  ///< The leftmost pixel of its top row.
    int size = 0;
};

int alphaAt(const Silhouette& silhouette, Pixel pixel) {
    const bool inside = pixel.x >= 0 && pixel.x < silhouette.width && pixel.y >= 0 && pixel.y < silhouette.height;
    return inside ? silhouette.alpha[pixel.y * silhouette.width + pixel.x] : 0;
}

bool isOpaque(const Silhouette& silhouette, Pixel pixel) {
    return alphaAt(silhouette, pixel) >= halfOpaque;
}

/// Clears the opaque area that holds `seed`, and counts its pixels.
int erase(Silhouette& silhouette, Pixel seed) {
    int count = 0;
    std::vector<Pixel> open;
    const auto take = [&](Pixel pixel) {
        if (!isOpaque(silhouette, pixel)) return;
        silhouette.alpha[pixel.y * silhouette.width + pixel.x] = 0;
        open.push_back(pixel);
        ++count;
    };
    take(seed);
    while (!open.empty()) {
        const Pixel pixel = open.back();
        open.pop_back();
        for (const Pixel step : {up, down, left, right}) take(pixel + step);
    }
    return count;
}

Area findLargestArea(Silhouette remaining) {
    Area largest;
    for (int y = 0; y < remaining.height; ++y) {
        for (int x = 0; x < remaining.width; ++x) {
            if (const int size = erase(remaining, {x, y}); size > largest.size) largest = {{x, y}, size};
        }
    }
    return largest;
}

/// A smoothed edge covers as much of the two pixels as they are opaque.
Vec2 edgeBetween(const Silhouette& silhouette, Pixel inside, Pixel outward) {
    const float covered = static_cast<float>(alphaAt(silhouette, inside) + alphaAt(silhouette, inside + outward)) / 255;
    return inside.toVec2() + Vec2::both(0.5f) + outward.toVec2() * (covered - 0.5f);
}

}  // namespace

Contour traceContour(const Silhouette& silhouette) {
    const Area area = findLargestArea(silhouette);
    Contour contour{.area = area.size};
    if (area.size == 0) return contour;

    // Walks along the edge pixels with the outside on the left.
    Pixel pixel = area.first;
    Pixel outward = up;
    do {
        contour.points.push_back(edgeBetween(silhouette, pixel, outward));
        const Pixel ahead = pixel + outward.turnedRight();
        if (!isOpaque(silhouette, ahead)) {
            outward = outward.turnedRight();
        } else if (isOpaque(silhouette, ahead + outward)) {
            pixel = ahead + outward;
            outward = outward.turnedLeft();
        } else {
            pixel = ahead;
        }
    } while (pixel != area.first || outward != up);
    return contour;
}

}  // namespace crag
