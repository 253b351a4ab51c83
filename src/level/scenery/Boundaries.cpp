/*
 * Closes the level with invisible fixed bodies: a plain wall at the left, and a wall at the right
 * and a strip at the bottom that are deadly. `addBoundary` makes the body, and `makeDeadly` then
 * listens to its contacts. Whether a touch ends the run or destroys the other object depends on
 * what touched and whether a run is on.
 */
#include "level/LevelObject.hpp"
#include "level/scenery/Surroundings.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

constexpr float thickness = 5;

Ref<Node> addBoundary(Level& level, std::string id, const Pose& pose, Vec2 size, Category category, bool sensor) {
    const auto boundary = level.layers.staticLayer->add<Rectangle>(pose, size);
    boundary->setVisible(false);
    identityOf(*boundary).id = std::move(id);
    boundary->addBody(
        {.type = BodyType::fixed, .material = {10, 5, 0}, .filter = filterOf(category), .sensor = sensor});
    return boundary;
}

/// It ends the run when the vehicle touches it, and destroys anything else that can be destroyed.
void makeDeadly(Level& level, Node& boundary, std::string message) {
    boundary.scope().listen(boundary.contacted, [&level, message](const Contact& contact) {
        if (contact.began && level.isRunning() && isVehicle(*contact.other)) {
            level.player.group->setAlpha(0);
            level.game.post(GameFinished{.dead = true, .message = message});
        } else {
            // Also reached when a contact ends, and by the vehicle while no run is on.
            reactionsOf(*contact.other).destroy.emit();
        }
    });
}

}  // namespace

void addBoundaries(Level& level) {
    const Vec2 map = level.map.size;
    const auto addWall = [&](std::string id, float x, Category category) {
        // The anchor centres the wall on x: at thickness 5 and a map 3000 wide, the right one
        // covers 3002.5 to 3007.5, just outside the map.
        const Pose pose{.position = {x, level.game.bottomThreshold()}, .anchor = anchor::bottom};
        return addBoundary(level, id, pose, {thickness, map.y + 200}, category, false);
    };
    addWall("leftBoundary", -thickness, Category::platform);
    makeDeadly(level, *addWall("rightBoudary", map.x + thickness, Category::deadzone),
               "You have fallen off the edge of the screen.");

    const Pose below{.position = {0, level.game.screen().height()}, .anchor = anchor::left};
    makeDeadly(level, *addBoundary(level, "bottomBoundary", below, {map.x, thickness}, Category::deadzone, true),
               "It's not the fall that kills you, but...");
}

}  // namespace crag
