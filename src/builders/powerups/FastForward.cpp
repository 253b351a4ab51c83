/*
 * Places a speed pad that sends the vehicle a kick in the pad's rotation and can be used again and
 * again. After a kick it ignores touches for a short rest, and an EMP strike makes it fade away.
 */
#include "builders/Builders.hpp"
#include "builders/powerups/PowerUp.hpp"

namespace crag {
namespace {

/// Kicks the vehicle along the pad's own direction, then rests for a moment.
class FastForward final : public LevelObject {
public:
    FastForward(Level& level, const Placement& record)
        : LevelObject(level),
          pad_(
              layers().dynamicFront->add<Sprite>(turnedAt(record), art().sheet("fastForward"), Sequence{1, 4, 250ms})) {
        livesWith(pad_);
        layers().dynamicFront->toFront();
        makePowerUp(*pad_, {.id = "fastForward", .name = "fastForward"}, shape::Traced{9});
        playsWithWorld(*pad_);
        pausesWithWorld(scope());
        onVehicleTouch(pad_, [this] { kick(); });
        fadesOnEmp(*pad_);
    }

private:
    static constexpr Millis restTime = 200ms;

    void kick() {
        // The pending timer is itself the flag, hence its empty action: a touch 150 ms after a
        // kick does nothing, one after 200 ms kicks again.
        if (resting_) return;
        resting_ = after(restTime, [] {});
        unlock(Achievement::speedPad);
        command(command::FastForward{pad_->rotation()});
    }

    Ref<Sprite> pad_;
    Handle resting_;
};

}  // namespace

void builders::fastForward(Level& level, const Placement& record) {
    level.spawn<FastForward>(record);
}

}  // namespace crag
