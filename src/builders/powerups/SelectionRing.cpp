/*
 * Shows a ring that grows, then listens for taps while a countdown runs. A tap is tested by laying
 * a likeness of the vehicle on the spot and asking physics what it overlaps. A blocked spot
 * flashes the ring red and leaves the countdown running. A free one stops the countdown and
 * reports picked at once, then chosen when the ring has shrunk. If time runs out, the ring shrinks
 * in the same way and reports expired.
 */
#include "builders/powerups/SelectionRing.hpp"

#include "builders/vehicle/Chassis.hpp"
#include "core/Misc.hpp"

namespace crag {
namespace {

constexpr float reach = 600;
// A distance, not a time: how far a finger may stray from where it went down.
constexpr float longestTap = 50;
constexpr Vec2 closedScale{0.1f, 0.1f};
constexpr Millis openingTime = 200ms;

/// Where the middle of the cart lies in the picture of the whole vehicle.
constexpr Vec2 cartAnchor{0.49f, 0.26f};

bool blocksVehicle(const Ref<Node>& node) {
    // Nodes without an id block as well, while named things such as pickups do not.
    return isGround(*node) || idOf(*node) == "hazard" || idOf(*node).empty();
}

}  // namespace

SelectionRing::SelectionRing(Level& level, Scope& owner, Vec2 center, int seconds, Outcomes outcomes)
    : LevelObject(level),
      ring_(layers().dynamicFront->add<Circle>(
          {.position = center, .scale = closedScale, .alpha = 0.5f, .blend = level.fireBlend()}, reach, fill(),
          Stroke{4})),
      outcomes_(std::move(outcomes)) {
    livesWith(ring_);
    owner.onClose([ring = ring_] { ring.remove(); });
    tween(ring_, {.time = openingTime, .scale = Vec2{1, 1}}, [this, seconds] { open(seconds); });
}

void SelectionRing::open(int seconds) {
    // Listening begins once the ring is fully open, so touches during the 200 ms of growth are
    // ignored.
    listening_ = ring_->onTouch([this](const Touch& touch) { hear(touch); });
    countdown_.add(seconds);
    countdown_.show();
}

void SelectionRing::hear(const Touch& touch) {
    if (touch.phase == Phase::began) stillFingers_.insert(touch.finger);
    // The finger is struck off for good: dragged 60 away and back to 10, it still makes no tap.
    if (getDistance(touch.start, touch.position) > longestTap) stillFingers_.erase(touch.finger);
    if (!touch.isOver()) return;
    const bool wasStill = stillFingers_.erase(touch.finger) > 0;
    if (wasStill && touch.phase == Phase::ended) choose(layers().dynamicFront->contentToLocal(touch.position));
}

void SelectionRing::choose(Vec2 spot) {
    if (!vehicleFitsAt(spot)) {
        sound().playSound(Sfx::moveCancel);
        ring_->setFill(color::red);
        after(50ms, [this] { ring_->setFill(fill()); });
        return;
    }
    // Stopped before the ring closes, or running out meanwhile would close it a second time.
    countdown_.cancel();
    outcomes_.picked();
    close([this, spot] { outcomes_.chosen(spot); });
}

/// Tries a red likeness of the vehicle there, which shows for a moment where it does not fit.
bool SelectionRing::vehicleFitsAt(Vec2 spot) {
    const Node& cart = *player().cart;
    Group& layer = level().map.nightMode ? *layers().dynamicFront : *layers().dynamic;
    const auto likeness = layer.add<Image>({.position = spot,
                                            .anchor = cartAnchor,
                                            .rotation = cart.rotation(),
                                            .scale = cart.scale(),
                                            .alpha = 0.5f,
                                            .tint = color::red,
                                            .blend = level().fireBlend()},
                                           art().frame(vehicleSheetName(level()), "xCartFull"));
    // The body serves just for the query, and goes before the likeness fades.
    likeness->addBody(sensorBody(Category::player, shape::Traced{6}));
    const bool fits = std::ranges::none_of(physics().overlapping(*likeness), blocksVehicle);
    likeness->removeBody();
    likeness->tween({.time = 300ms, .delay = 100ms, .alpha = 0}, [likeness] { likeness.remove(); });
    if (fits) likeness.remove();
    return fits;
}

void SelectionRing::close(Action then) {
    // No second tap may choose a spot while the ring shrinks.
    listening_.cancel();
    tween(ring_, {.time = openingTime, .scale = closedScale}, [this, then = std::move(then)] {
        ring_.remove();
        then();
    });
}

Color SelectionRing::fill() const {
    return level().map.nightMode ? color::white.withAlpha(0.3f) : color::black.withAlpha(0.6f);
}

}  // namespace crag
