/*
 * Builds the strip as one translucent group whose origin lies 50 above the bottom of the screen.
 * Ground tiles hang down from that line and plants stand on it, so both use y = 0 with opposite
 * anchors. Themes other than grass get the desert ground and plants.
 */
#include "scenes/kit/Landscape.hpp"

#include <vector>

#include "core/Game.hpp"
#include "platform/display/Image.hpp"

namespace crag {
namespace {

struct Plant {
    std::string_view sheet;
    std::string_view frame;
    float x;
    Vec2 anchor = anchor::bottomLeft;
};

// Only the second grass tree follows the screen's width; the other plants keep fixed places from
// the left, whatever the screen.
std::vector<Plant> plantsOf(Theme theme, float screenWidth) {
    if (theme == Theme::grass) {
        return {{"trees", "tree2", 50},
                {"trees", "tree5", screenWidth - 50, anchor::bottomRight},
                {"trees", "bush", 400, anchor::bottom},
                {"trees", "bush2", 800, anchor::bottom},
                {"trees", "grass1", 900, anchor::bottom},
                {"trees", "grass2", 1100, anchor::bottom}};
    }
    return {{"deadTree", "deadTree", 50},
            {"deadTree", "deadTree2", 1100},
            {"deadTree", "deadTree3", 1200},
            {"cactus", "fern", 400},
            {"cactus", "fern2", 800}};
}

}  // namespace

void addLandscape(Group& parent, Game& game, Theme theme) {
    const float width = game.screen().width();
    const auto ground = parent.add<Group>({.position = {0, game.screen().height() - 50}, .alpha = 0.3f});

    // The top tile of the courses' own ground: the flat frames of the theme sheets are a quarter of this size.
    const Picture flat = game.art.picture(theme == Theme::grass ? "ground/meadow_t" : "ground/dune_t");
    // The limit is inclusive, so a tile also starts at the right edge when the width is an exact
    // multiple of the tile.
    for (float x = 0; x <= width; x += tuning::blockSize) {
        ground->add<Image>({.position = {x, 0}, .anchor = anchor::topLeft, .size = Vec2::both(tuning::blockSize)},
                           flat);
    }
    for (const Plant& plant : plantsOf(theme, width)) {
        ground->add<Image>({.position = {plant.x, 0}, .anchor = plant.anchor},
                           game.art.frame(plant.sheet, plant.frame));
    }
}

}  // namespace crag
