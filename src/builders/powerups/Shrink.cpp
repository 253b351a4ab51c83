#include "builders/Builders.hpp"
#include "builders/powerups/PowerUp.hpp"

namespace crag {
namespace {

/// No shrink pickup acts while the last one collected is still fading.
struct LastShrink {
    Ref<Node> pickup;
};

/// Shrinks the vehicle for a while. The vehicle keeps the time itself.
class Shrink final : public LevelObject {
public:
    Shrink(Level& level, const Placement& record)
        : LevelObject(level),
          pickup_(
              layers().dynamicFront->add<Sprite>(standingAt(record), art().sheet("shrink"), Sequence{1, 10, 600ms})) {
        livesWith(pickup_);
        makePowerUp(*pickup_, {.id = "shrink"}, shape::Circle{37});
        playsWithWorld(*pickup_);
        fadesOnEmp(*pickup_);
        onVehicleTouch(pickup_, [this] { collect(); });
    }

private:
    void collect() {
        LastShrink& last = level().shared<LastShrink>();
        if (last.pickup || !player().cart || player().lockedCar) return;
        last.pickup = pickup_;
        resumeWorld();
        unlock(Achievement::shrink);
        command(command::ShrinkCollision{});
        fadeAway(*pickup_, 1s);
    }

    Ref<Sprite> pickup_;
};

}  // namespace

void builders::shrink(Level& level, const Placement& record) {
    level.spawn<Shrink>(record);
}

}  // namespace crag
