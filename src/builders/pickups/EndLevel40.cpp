/*
 * Draws a strip of ground with a flag on it and lays an invisible sensor there that starts the
 * collapse. The first vehicle touch freezes the world, locks the car and starts both the shaking
 * and the delayed fall of the strip. Partway through the shaking, the world and the car are let go
 * again.
 */
#include "builders/Builders.hpp"
#include "level/LevelObject.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

/// The last goal is a trap: the earth shakes, the ground under the flag drops away, and the fall wins the game.
class EndLevel40 final : public LevelObject {
public:
    EndLevel40(Level& level, const Placement& record)
        : LevelObject(level), ground_(layers().dynamic->add<Group>({.position = record.position})) {
        livesWith(ground_);
        drawGround();
        const auto trigger = layers().dynamic->add<Rectangle>(standingAt(record), Vec2{3 * block, 250});
        trigger->setVisible(false);
        trigger->addBody(sensorBody(Category::rock));
        onFirstVehicleTouch(trigger, [this] { giveWay(); });
    }

private:
    static constexpr float block = tuning::blockSize;
    static constexpr int shakes = 140;
    static constexpr int releasingShake = 60;

    void drawGround() {
        Pose pose{.anchor = anchor::bottomLeft, .size = Vec2::both(block)};
        for (const char* frame : {"desertLeftTransition", "desertFlat", "desertFlat"}) {
            ground_->add<Image>(pose, art().frame("desert", frame));
            pose.position.x += block;
        }
        // A child of the ground group, so it falls with the tiles. It stands on top of the third
        // one.
        playsWithWorld(*ground_->add<Sprite>({.position = {2 * block, -block}, .anchor = anchor::bottomLeft},
                                             art().sheet("checkeredFlag"), Sequence{1, 20, 800ms}));
    }

    void giveWay() {
        freezeWorld();
        command(command::LockCar{command::LockCar::Action::start});
        level().endLevel40 = true;
        // The shaking moves the root of the whole stage, so closing midway must put it back.
        scope().onClose([this] { stage().setPosition({}); });
        scope().repeat(5ms, shakes, [this](int count) { shake(count); });
        // The 60th shake, about 300 ms in at 5 ms each, frees the car, so it is already loose when
        // the ground starts to move at 500 ms.
        tween(ground_, {.time = 1500ms, .delay = 500ms, .y = ground_->y() + 500});
    }

    void shake(int count) {
        const Vec2 offset{static_cast<float>(random().between(-12, 12)), static_cast<float>(random().between(-6, 6))};
        // The last count, 140, sets the stage back to zero instead of leaving it at a random
        // offset.
        stage().setPosition(count < shakes ? offset : Vec2{});
        if (count != releasingShake) return;
        resumeWorld();
        command(command::LockCar{command::LockCar::Action::end});
    }

    Group& stage() const { return game().engine.stage.root(); }

    Ref<Group> ground_;
};

}  // namespace

void builders::endLevel40(Level& level, const Placement& record) {
    level.spawn<EndLevel40>(record);
}

}  // namespace crag
