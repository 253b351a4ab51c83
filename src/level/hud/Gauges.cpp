/*
 * Shows speed and fuel on two dials and, on a timed level, ends the run when the fuel is gone. A
 * collected can flies to the gauge and changes `fuel_` when it gets there. On a timed level
 * `fuel_` is the tank itself, refilled by cans and drained by a repeating timer; otherwise it
 * follows the count of cans in the game's common state. The needle takes `fuel_` as its rotation.
 */
#include "level/hud/Gauges.hpp"

#include "level/LevelEvents.hpp"
#include "platform/display/Image.hpp"
#include "ui/Needle.hpp"

namespace crag {
namespace {

constexpr float fullTank = 3 * degreesPerCan;
constexpr float emptyTank = 2;
constexpr float drainStep = 2;
constexpr Millis drainPeriod = 100ms;
constexpr float speedoRest = -45;
constexpr float gaugeGap = 10;

/// A group whose origin is the middle of the dial.
Ref<Group> addDial(Group& parent, const Picture& face, Vec2 topRight) {
    const auto dial = parent.add<Group>({.position = topRight + Vec2{-face.size.x, face.size.y} / 2});
    dial->add<Image>({}, face);
    return dial;
}

}  // namespace

Gauges::Gauges(Stage& stage, Level& level) : Group(stage), level_(level) {
    Game& game = level.game;
    const bool timed = level.map.timed;
    const Vec2 corner{game.screen().width() - 20, timed ? 20.0f : 160};

    const auto speedo = addDial(*this, game.art.frame("fuel", "speedoGuage"), corner);
    const Vec2 leftOfSpeedo = corner - Vec2{speedo->width() + gaugeGap, 0};
    const auto speedNeedle = addNeedle(*speedo, game.art, {.rotation = speedoRest});
    // A speed of 100 turns the needle by 20, from -45 to -25.
    scope().on<Speed>(
        [speedNeedle](const Speed& now) { speedNeedle->setRotation(speedoRest + std::round(now.speed / 5)); });

    fuel_ = timed ? fullTank : degreesPerCan * static_cast<float>(game.common.fuelPickupCollected);
    fuelGauge_ = addDial(*this, game.art.frame("fuel", timed ? "largeFuelGuage" : "smallFuelGuage"), leftOfSpeedo);
    canTarget_ = Vec2{fuelGauge_->bounds().x, box().center().y} + Vec2::both(12);
    fuelNeedle_ = addNeedle(*fuelGauge_, game.art, {.rotation = fuel_, .scale = Vec2::both(timed ? 1 : 0.7f)});
    scope().on<FuelCollected>([this](const FuelCollected& can) { flyCanFrom(can.position); });

    if (!timed) return;
    scope().on<OnLeft>([this](const OnLeft& button) { drive(button.phase); });
    scope().on<OnRight>([this](const OnRight& button) { drive(button.phase); });
}

void Gauges::flyCanFrom(Vec2 position) {
    // Earned as the can is taken: a run may end before the can reaches the gauge.
    scope().post(UnlockAchievement{Achievement::firstCan});
    const float filled = degreesPerCan * static_cast<float>(level_.game.common.fuelPickupCollected);
    // Equality holds at a count of three alone, so later cans don't post it again.
    if (!level_.map.timed && filled == fullTank) scope().post(UnlockAchievement{Achievement::fullGauge});

    const auto can = add<Image>({.position = position, .anchor = anchor::bottomLeft},
                                level_.game.art.frame("fuel", "gas_canCartoon"));
    can->tween({.time = 700ms, .position = canTarget_}, [this, can] {
        can.remove();
        receiveCan();
    });
}

void Gauges::receiveCan() {
    const bool timed = level_.map.timed;
    fuelGauge_->tween({.time = 300ms, .scale = Vec2::both(1.3f)});
    // Waits out the first tween, so that the gauge swells and then shrinks back.
    fuelGauge_->tween({.time = 300ms, .delay = 300ms, .scale = Vec2::both(1)});

    // The tank holds no more than three cans; the plain count isn't capped here.
    fuel_ = timed ? std::min(fuel_ + degreesPerCan, fullTank)
                  : degreesPerCan * static_cast<float>(level_.game.common.fuelPickupCollected);
    fuelNeedle_->tween({.time = 300ms, .rotation = fuel_});
}

void Gauges::drive(Phase phase) {
    if (phase == Phase::ended) draining_.cancel();
    // While the timer runs, a second button adds no other, so the tank drains at one rate. A
    // sleeping cart starts none.
    if (phase != Phase::began || draining_ || !level_.player.cart->body().isAwake()) return;
    draining_ = scope().every(drainPeriod, [this] { drain(); });
}

void Gauges::drain() {
    // Two degrees every 100 ms make 20 a second.
    fuel_ -= drainStep;
    fuelNeedle_->setRotation(fuel_);
    if (fuel_ > emptyTank) return;
    // Else each further period would post the end again.
    draining_.cancel();
    scope().post(GameFinished{.dead = true, .message = "You ran out of fuel!"});
}

}  // namespace crag
