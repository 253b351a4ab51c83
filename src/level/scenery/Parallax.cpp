/*
 * Fills two parallax layers with a ground band each and scatters decorations over them at random.
 * The bands come first, because their widths bound where a decoration may stand. The theme chooses
 * the kinds, and the map's width and the kind's ratio set how many there are of each.
 */
#include "level/Level.hpp"
#include "level/scenery/Surroundings.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

struct Band {
    Group& layer;
    float width;
};

// With a screen 1000 wide, a map of 3000 and a ratio of 0.5 the band is 2000 wide. A map narrower
// than the screen counts as wide as the screen, so the band doesn't fall short of it.
Band addBand(Level& level, Group& layer, float ratio) {
    const Game& game = level.game;
    // Exactly as much as the camera can bring into view.
    const float width = std::lerp(game.screen().width(), std::max(level.map.size.x, game.screen().width()), ratio);
    const ThemeColours colours = game.common.colours();
    layer.add<Rectangle>({.position = {0, game.bottomThreshold()}, .anchor = anchor::topLeft}, Vec2{width, 100},
                         Gradient{colours.parallaxColor1, colours.parallaxColor2});
    return {layer, width};
}

void makeCloud(Level& level, Node& picture) {
    Random& random = level.game.engine.random;
    picture.setY(static_cast<float>(random.between(-300, 0)));
    picture.setAlpha(0.8f);
    if (level.isDesert()) picture.setTint(Color::grey(static_cast<float>(random.between(1, 10)) / 10));
}

void addDecoration(Level& level, std::string_view kind, const TileRecord& tile, const Band& far, const Band& near) {
    Game& game = level.game;
    Random& random = game.engine.random;
    const bool isTank = kind == "desertTank";
    // Tanks stay in the far layer; the rest are split by chance.
    const Band& band = isTank || random.oneIn(2) ? far : near;
    const auto x = static_cast<float>(random.between(1, static_cast<int>(band.width)));
    const auto picture = band.layer.add<Image>(
        {.position = {x, game.bottomThreshold()}, .anchor = anchor::bottom, .scale = {random.oneIn(2) ? -1.0f : 1, 1}},
        game.art.tilePicture(tile));
    if (tile.properties.has("imageName")) picture->setSize(tile.size);
    // Behind everything already in the layer, its ground band included.
    if (isTank) picture->toBack();
    if (kind == "cloud") makeCloud(level, *picture);
}

}  // namespace

void addParallax(Level& level) {
    const Band far = addBand(level, *level.layers.parallax1, Layers::parallax1Ratio);
    const Band near = addBand(level, *level.layers.parallax2, Layers::parallax2Ratio);
    const Common& common = level.game.common;
    for (const auto& [kind, decoration] : common.parallaxOK) {
        // Clouds pass under every theme.
        const bool belongs = decoration.theme == common.currentThemeOption || kind == "cloud";
        if (!belongs || decoration.types.empty()) continue;
        // A map 3000 wide at a ratio of 1.5 gives 4.5, rounded to 5.
        for (long left = std::lround(level.map.size.x / 1000 * decoration.ratio); left > 0; --left) {
            addDecoration(level, kind, level.tile(level.game.engine.random.pick(decoration.types)), far, near);
        }
    }
}

}  // namespace crag
