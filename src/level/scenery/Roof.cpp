/*
 * Lays two rows of mud pictures upward from `yOffset` and puts one invisible fixed body over them
 * all.
 */
#include "level/LevelObject.hpp"
#include "level/scenery/Surroundings.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {

void loadRoof(Level& level) {
    using tuning::blockSize;
    constexpr float height = 2 * blockSize;
    Group& layer = *level.layers.staticLayer;
    const Picture mud = level.game.art.frame("mud", "mudSolid");
    for (float above = 0; above < height; above += blockSize) {
        // Draws whole blocks only: a map 10.5 blocks wide gets 10 in a row.
        for (float x = 0; x + blockSize <= level.map.size.x; x += blockSize) {
            const Vec2 corner{x, level.yOffset - above};
            layer.add<Image>({.position = corner, .anchor = anchor::bottomLeft, .size = Vec2::both(blockSize)}, mud);
        }
    }

    // The body spans the map's full width, so it also covers an end too narrow for a block.
    const Pose onTheMap{.position = {0, level.yOffset}, .anchor = anchor::bottomLeft, .visible = false};
    layer.add<Rectangle>(onTheMap, Vec2{level.map.size.x, height})
        ->addBody({.type = BodyType::fixed, .filter = filterOf(Category::platform)});
}

}  // namespace crag
