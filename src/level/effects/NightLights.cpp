/*
 * Lays a dark picture and a faint light over a night level and keeps both on the cart while a run
 * is on. PlayMode fades them in and starts the following, and DesignMode stops it and hides them.
 * The tweens and the frame callback sit in `running_`, so one cancel ends them together.
 */
#include "level/effects/NightLights.hpp"

#include "level/Level.hpp"
#include "platform/display/Image.hpp"

namespace crag {
namespace {

constexpr float overlaySide = 8192;

/// From the vehicle's body.
constexpr Vec2 overlayCorner{-4332.3f, 4039.9f};
constexpr Vec2 lightsCenter{2.06f, -12.99f};

}  // namespace

NightLights::NightLights(Level& level) : level_(level), running_(level.scope()) {
    if (!level.map.nightMode) return;
    Group& layer = *level.layers.staticFront;
    Art& art = level.game.art;
    nightOverlay_ = layer.add<Image>(
        {.anchor = anchor::bottomLeft, .size = Vec2::both(overlaySide), .alpha = 0, .blend = Blend::multiply},
        art.picture("nightMode/blackHeadLight"));
    interiorLights_ = layer.add<Image>({.alpha = 0, .blend = Blend::add}, art.picture("nightMode/interiorLights"));
    level.scope().on<PlayMode>([this] { show(); });
    level.scope().on<DesignMode>([this] { hide(); });
}

void NightLights::loseVehicle() {
    // Empty by day, when the constructor returns before it adds a picture or listens to a mode.
    if (!nightOverlay_) return;
    interiorLights_->setAlpha(0);
    nightOverlay_->setScale(Vec2::both(20));
}

void NightLights::show() {
    running_.cancel();
    nightOverlay_->setScale({1, 1});
    running_.tween(*nightOverlay_, {.time = 500ms, .alpha = 0.95f});
    running_.tween(*interiorLights_, {.time = 500ms, .alpha = 0.15f});
    running_.everyFrame([this] { follow(); });
}

void NightLights::hide() {
    running_.cancel();
    nightOverlay_->setAlpha(0);
    interiorLights_->setAlpha(0);
}

void NightLights::follow() {
    const Node& cart = *level_.player.cart;
    const auto place = [&](Node& node, Vec2 offset) {
        // The offset turns with the cart, as the picture does, so that the same point of the
        // picture stays on the cart at every slope.
        node.setPosition(cart.position() + offset.rotated(cart.rotation()));
        node.setRotation(cart.rotation());
    };
    place(*nightOverlay_, overlayCorner);
    place(*interiorLights_, lightsCenter);
}

}  // namespace crag
