/*
 * Lays out a row of horizon pieces and a jittered lattice of clouds, both sized from the draft's
 * cells, so the map's size has to be set beforehand.
 */
#include "levelsource/Distance.hpp"

#include "levelsource/Grid.hpp"

namespace crag::levelsource {
namespace {

constexpr int widestScreen = 2000;
constexpr int hiddenByTheStrip = 40;
constexpr double farRatio = 0.4;
constexpr Size cloudPitch{460, 190};
constexpr int lowestCloud = 370;  ///< Above the map's bottom edge.

}  // namespace

std::vector<Object> distantScenery(const Draft& draft) {
    const double width = draft.cells.width * cellSize;
    const double height = draft.cells.height * cellSize;
    std::vector<Object> scenery;
    for (double x = 0; x < widestScreen; x += draft.kinds.at("horizon").size.width + 1) {
        scenery.push_back({"horizon", x, height - hiddenByTheStrip});
    }

    // The far layer needs less than the map's width. A map 4000 wide needs 4000 * 0.4 + 2000 * 0.6
    // = 2800, which takes 7 columns of clouds.
    const Size sky{static_cast<int>(width * farRatio + widestScreen * (1 - farRatio)),
                   static_cast<int>(height * farRatio)};
    for (int row = 0; row * cloudPitch.height < sky.height; ++row) {
        for (int column = 0; column * cloudPitch.width < sky.width; ++column) {
            // Lies outside the map, so clouds don't share their noise input with a cell of the
            // grid.
            const Cell place{column + draft.cells.width, row + draft.cells.height};
            const double x = column * cloudPitch.width + place.noise(1) % 260;
            const double y = height - lowestCloud - row * cloudPitch.height - place.noise(2) % 100;
            scenery.push_back({place.noise(3) % 2 == 0 ? "cloud" : "cloud2", x, y, place.noise(4) % 2 == 0});
        }
    }
    for (Object& far : scenery) far.shownInEditor = false;
    return scenery;
}

}  // namespace crag::levelsource
