/*
 * Places the goal flag and finishes the game when a vehicle first touches it. The theme picks the
 * sheet and sequence, and the desert gets a second sprite besides. The two sprites go through the
 * same helper, so both play with the world, but the flag alone carries the sensor body.
 */
#include "builders/Builders.hpp"
#include "level/LevelObject.hpp"

namespace crag {
namespace {

/// The goal. In the desert it is burnt, and still smoking.
class CheckeredFlag final : public LevelObject {
public:
    CheckeredFlag(Level& level, const Placement& record) : LevelObject(level) {
        const auto flag = level.isDesert() ? addPart("brokenCheckeredFlag", record.position, {1, 12, 720ms})
                                           : addPart("checkeredFlag", record.position, {1, 20, 1200ms});
        // Offset 10 to the left and 32 up from the flag's corner, and without a body.
        if (level.isDesert()) addPart("brokenCheckeredFlag", record.position - Vec2{10, 32}, {13, 44, 1280ms});
        livesWith(flag);
        flag->addBody(sensorBody(Category::flag));
        onFirstVehicleTouch(flag, [this] { post(GameFinished{}); });
    }

private:
    Ref<Sprite> addPart(std::string_view sheet, Vec2 corner, Sequence sequence) {
        const auto part = layers().staticLayer->add<Sprite>({.position = corner, .anchor = anchor::bottomLeft},
                                                            art().sheet(sheet), sequence);
        playsWithWorld(*part);
        return part;
    }
};

}  // namespace

void builders::checkeredFlag(Level& level, const Placement& record) {
    level.spawn<CheckeredFlag>(record);
}

}  // namespace crag
