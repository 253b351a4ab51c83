// Moving water in front of the course. What the wheels feel is the ground under it.
#include "builders/Builders.hpp"
#include "level/LevelObject.hpp"

namespace crag {

void builders::waterMain(Level& level, const Placement& record) {
    Pose pose = standingAt(record);
    pose.size = level.tile(record.type).size;
    pose.alpha = 0.8f;
    playsWithWorld(
        *level.layers.staticFront->add<Sprite>(pose, level.game.art.sheet("waterMain"), Sequence{1, 16, 1s}));
}

}  // namespace crag
