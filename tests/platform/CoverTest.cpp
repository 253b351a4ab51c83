#include <gmock/gmock.h>

#include "platform/display/Cover.hpp"

namespace crag {
namespace {

const Rect screen{0, 0, 640, 360};

struct Covering {
    const char* name;
    std::vector<Rect> boxes;
    Rect asked;
    /// How many parts are left: as few as the shape allows, for each is drawn on its own.
    std::size_t parts;
};

bool inside(const Rect& box, Vec2 point) {
    return point.x >= box.x && point.x < box.right() && point.y >= box.y && point.y < box.bottom();
}

class Covers : public testing::TestWithParam<Covering> {};

// Every pixel's centre in the asked box lies in exactly one of the parts left, or else under the cover, as a pixel is
// either drawn or hidden.
TEST_P(Covers, LeavesEachPointOfTheBoxEitherUncoveredOnceOrHidden) {
    const Covering& covering = GetParam();
    Cover cover;
    cover.restart(screen);
    for (const Rect& box : covering.boxes) cover.add(box);
    std::vector<Rect> parts;
    cover.uncovered(covering.asked, parts);
    EXPECT_EQ(parts.size(), covering.parts);
    EXPECT_EQ(cover.hides(covering.asked), parts.empty());

    const Rect& asked = covering.asked;
    for (float y = std::floor(asked.y) + 0.5f; y < asked.bottom(); y += 1) {
        for (float x = std::floor(asked.x) + 0.5f; x < asked.right(); x += 1) {
            const Vec2 point{x, y};
            if (!inside(asked, point)) continue;
            const auto times = std::ranges::count_if(parts, [&](const Rect& part) { return inside(part, point); });
            const bool onScreen = inside(screen, point);
            const bool hidden =
                onScreen && std::ranges::any_of(covering.boxes, [&](const Rect& box) { return inside(box, point); });
            ASSERT_EQ(times, hidden ? 0 : 1) << "at " << x << ", " << y;
        }
    }
}

/// Cells of a grid that overlap their neighbours by a pixel, as the tiles of a course do.
std::vector<Rect> tiles(Vec2 corner, int columns, int rows) {
    std::vector<Rect> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cells.push_back(Rect::at(corner + Vec2{column * 57.3f, row * 57.3f}, {58.3f, 58.3f}));
        }
    }
    return cells;
}

std::vector<Rect> withSliver() {
    return {{100, 100, 50.25f, 80}, {150.5f, 100, 50, 80}};
}

INSTANTIATE_TEST_SUITE_P(
    All, Covers,
    testing::Values(Covering{"nothing", {}, {10.5f, 20.25f, 100, 50}, 1},
                    Covering{"aHoleInTheMiddle", {{200, 100, 40, 40}}, {100, 50, 300, 200}, 4},
                    Covering{"twoHalvesThatMeet", {{100, 100, 50, 80}, {150, 100, 50, 80}}, {100, 100, 100, 80}, 0},
                    Covering{"aSliverBetweenTwo", withSliver(), {100, 100, 100.5f, 80}, 1},
                    Covering{"aColumnOfTilesDownTheMiddle", tiles({300, -10}, 1, 8), {0, 0, 640, 360}, 2},
                    Covering{"aBlockOfTiles", tiles({37.6f, 80.1f}, 6, 4), {60, 100, 200, 150}, 0},
                    Covering{"aBlockOfTilesOverAnEdge", tiles({37.6f, 80.1f}, 6, 4), {300, 100, 200, 150}, 1},
                    Covering{"boxesOffTheScreen", {{-100, -100, 90, 500}, {700, 0, 100, 100}}, {-50, 0, 100, 50}, 1}),
    [](const testing::TestParamInfo<Covering>& info) { return info.param.name; });

}  // namespace
}  // namespace crag
