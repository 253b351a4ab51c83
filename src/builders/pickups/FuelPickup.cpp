#include "builders/Builders.hpp"
#include "builders/pickups/Pickup.hpp"

namespace crag {
namespace {

/// A fuel can. Once it is collected the HUD flies its likeness to the gauge.
class FuelPickup final : public LevelObject {
public:
    FuelPickup(Level& level, const Placement& record)
        : LevelObject(level),
          can_(layers().dynamic->add<Image>({.rotation = record.rotation}, art().frame("fuel", "gas_canCartoon"))) {
        livesWith(can_);
        makePickup(*can_, record, {.id = "fuelPickup", .name = "fuelPickup"});
        onVehicleTouch(can_, [this] { collect(); });
    }

private:
    void collect() {
        sound().playSound(Sfx::collectfuelPickup);
        ++game().common.fuelPickupCollected;
        post(FuelCollected{can_->localToContent(can_->box().point(anchor::bottomLeft))});
        can_.remove();
    }

    Ref<Image> can_;
};

}  // namespace

void builders::fuelPickup(Level& level, const Placement& record) {
    level.spawn<FuelPickup>(record);
}

}  // namespace crag
