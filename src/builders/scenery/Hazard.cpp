// A hatched zone in which the player may place nothing.
#include <ranges>

#include "builders/Builders.hpp"
#include "level/LevelObject.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

/// Not to the very back, where the wall of a cave would hide it.
void moveBehindTheGround(Node& zone) {
    const auto others = zone.parent()->children();
    zone.toBack();
    for (const auto& other : others | std::views::reverse) {
        if (!other->body()) other->toBack();
    }
}

}  // namespace

void builders::hazard(Level& level, const Placement& record) {
    const Vec2 size{record.width.value_or(tuning::blockSize), record.height.value_or(tuning::blockSize)};
    const Pattern hatching{level.game.art.picture("custom/hazard"), {100, 100}};
    const auto zone =
        level.layers.staticLayer->add<Rectangle>(standingAt(record), size, hatching, Stroke{10, color::black});
    zone->setAlpha(0.1f);
    identityOf(*zone) = {.id = "hazard", .ignoreProjectile = true, .rocketIgnore = true};
    zone->addBody(sensorBody(Category::platform));
    moveBehindTheGround(*zone);
}

}  // namespace crag
