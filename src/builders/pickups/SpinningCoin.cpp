/*
 * Places an animated coin that counts once and then flies off upwards. Collecting takes its body
 * away, raises the coin count, moves it to the front layer and removes it when the flight ends.
 */
#include "builders/Builders.hpp"
#include "builders/pickups/Pickup.hpp"

namespace crag {
namespace {

/// A coin, which flies off the top of the screen when it is collected.
class SpinningCoin final : public LevelObject {
public:
    SpinningCoin(Level& level, const Placement& record)
        : LevelObject(level),
          coin_(layers().dynamic->add<Sprite>({}, art().sheet("spinningCoin"), Sequence{2, 13, 500ms})) {
        livesWith(coin_);
        makePickup(*coin_, record, {.id = "spinningCoin"});
        playsWithWorld(*coin_);
        onVehicleTouch(coin_, [this] { collect(); });
    }

private:
    void collect() {
        // The missing body marks a collected coin, so touches during the two-second flight add
        // nothing.
        if (!coin_->body()) return;
        coin_->removeBody();
        sound().playSound(Sfx::cashRegister);
        // An unset count is taken as 0, so the first coin makes it 1.
        game().common.coin = game().common.coin.value_or(0) + 1;
        layers().dynamicFront->insert(*coin_);
        tween(coin_, {.time = 2s, .y = coin_->y() - 2 * game().screen().height()}, [this] { coin_.remove(); });
    }

    Ref<Sprite> coin_;
};

}  // namespace

void builders::spinningCoin(Level& level, const Placement& record) {
    level.spawn<SpinningCoin>(record);
}

}  // namespace crag
