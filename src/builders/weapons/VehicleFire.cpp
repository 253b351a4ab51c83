/*
 * Burns the vehicle by a cross-fade: in three seconds its layer fades out while a flame fades in.
 * putOut() turns this back within half a second; otherwise consumeVehicle() posts the command that
 * explodes the vehicle. Both directions run in changing_, which is cancelled before each new fade.
 * Once the state is burnt, neither ignite() nor putOut() does anything.
 */
#include "builders/weapons/VehicleFire.hpp"

#include "builders/vehicle/Damage.hpp"

namespace crag {
namespace {

constexpr Millis burnTime = 3s;
constexpr Millis recoveryTime = 500ms;
constexpr Vec2 flameFromCart{0, -20};
constexpr std::string_view flameSheet = "blaze2";

}  // namespace

// The vehicle's whole layer is faded, so as not to undo a fade of the vehicle's own, such as that of a vortex.
VehicleFire::VehicleFire(Level& level, Scope& pit) : level_(level), changing_(pit) {
    level.game.art.prepare(flameSheet);
    prepareBlowUp(level);
    pit.on<GameFinished>([this] { putOut(); });
    // The layer and the sound belong to the level and outlast the pit, so they are put right here,
    // whatever the state.
    pit.onClose([this] {
        level_.game.sound.stopSounds(crackle_);
        level_.layers.playerLayer->setAlpha(1);
    });
}

void VehicleFire::ignite() {
    if (state_ != State::out || !level_.player.cart) return;
    state_ = State::burning;
    addFlame();
    crackle_ = level_.game.sound.playSound(Sfx::blaze, {.loop = true, .fadeIn = 500ms});
    // The vehicle may catch fire again while its layer is still fading back in; the two fades
    // would then pull at the same alpha.
    changing_.cancel();
    changing_.after(burnTime / 2, [this] { level_.game.post(Screenshot{PhotoReason::blaze}); });
    changing_.tween(*level_.layers.playerLayer, {.time = burnTime, .alpha = 0});
    changing_.tween(*flame_, {.time = burnTime, .alpha = 1}, [this] { consumeVehicle(); });
}

void VehicleFire::putOut() {
    if (state_ != State::burning) return;
    state_ = State::out;
    level_.game.sound.fadeSounds(crackle_);
    // This also drops the pending screenshot and the call of consumeVehicle() at the end of the
    // flame's fade.
    changing_.cancel();
    changing_.tween(*level_.layers.playerLayer, {.time = recoveryTime, .alpha = 1});
    fadeAway(*flame_, recoveryTime);
}

void VehicleFire::addFlame() {
    const Ref<Node> cart = level_.player.cart;
    flame_ = level_.layers.dynamicFront->add<Sprite>(
        {.position = cart->position() + flameFromCart, .scale = Vec2::both(3), .alpha = 0, .blend = level_.fireBlend()},
        level_.game.art.sheet(flameSheet), flames);
    identityOf(*flame_).id = "blaze";
    flame_->toBack();
    flame_->play();
    // Runs in the flame's own scope, not in changing_, so the flame goes on following the vehicle
    // while it fades after putOut().
    flame_->scope().everyFrame([&flame = *flame_, cart] { flame.setPosition(cart->position() + flameFromCart); });
}

void VehicleFire::consumeVehicle() {
    // Set before the command is posted, so that a GameFinished that follows finds nothing to put
    // out.
    state_ = State::burnt;
    flame_.remove();
    level_.game.sound.fadeSounds(crackle_);
    level_.game.post(CustomCollision{command::ExplodeCar{}});
}

}  // namespace crag
