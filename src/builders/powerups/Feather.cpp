/*
 * Places a feather that gives its effect on the first vehicle touch and then fades away.
 * Collecting it sends one command and keeps no timer here. An EMP strike makes it fade without any
 * effect.
 */
#include "builders/Builders.hpp"
#include "builders/powerups/PowerUp.hpp"

namespace crag {
namespace {

/// Lets the vehicle float for a while. The vehicle keeps the time itself.
class Feather final : public LevelObject {
public:
    Feather(Level& level, const Placement& record)
        : LevelObject(level),
          feather_(layers().dynamicFront->add<Image>(turnedAt(record), art().frame("special", "feather"))) {
        livesWith(feather_);
        layers().dynamicFront->toFront();
        makePowerUp(*feather_, {.id = "feather", .name = "feather"}, shape::Traced{6});
        fadesOnEmp(*feather_);
        // Just the first touch is heard, so contact during the 400 ms fade does not send the
        // command again.
        onFirstVehicleTouch(feather_, [this] { collect(); });
    }

private:
    void collect() {
        unlock(Achievement::feather);
        command(command::FeatherCollision{});
        post(Screenshot{PhotoReason::feather, 600ms});
        fadeAway(*feather_, 400ms);
    }

    Ref<Image> feather_;
};

}  // namespace

void builders::feather(Level& level, const Placement& record) {
    level.spawn<Feather>(record);
}

}  // namespace crag
