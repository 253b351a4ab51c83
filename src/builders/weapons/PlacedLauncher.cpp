/*
 * Turns a placed launcher into a turret with one shot, and then into ground. Control runs one way:
 * the touch calls deploy(), taps go to aimAt(), a double tap leads to launch(), and becomeGround()
 * follows 300 ms later. Taps and turns live in aiming_, which launch() closes, so a second shot
 * cannot follow.
 */
#include "builders/weapons/PlacedLauncher.hpp"

#include "core/Misc.hpp"

namespace crag {
namespace {

constexpr float degreesPerMillisecond = 0.3f;

/// Until then the rocket is still too near to be let hit the launcher.
constexpr Millis clearingTime = 300ms;

// Powered is the default: a record that has "userNormal" in neither property counts as powered.
bool isPowered(const Placement& record) {
    return record.properties.text("dragIndex") != "userNormal" && record.properties.text("frameIndex") != "userNormal";
}

RocketKind rocketOf(const Placement& record) {
    RocketKind kind = RocketKind::of(record.properties);
    // This replaces the mode that of() has read. Speed, rate and range stay as the record gives
    // them.
    kind.mode = isPowered(record) ? RocketMode::powered : RocketMode::normal;
    return kind;
}

}  // namespace

PlacedLauncher::PlacedLauncher(Level& level, const Placement& record)
    : Emplacement(level, standingAt(record),
                  level.game.art.frame("cannon", isPowered(record) ? "userPowered" : "userNormal"), BodyType::dynamic,
                  rocketOf(record)) {
    armLauncher(level, working_, *base_, [this] { deploy(); });
}

void PlacedLauncher::deploy() {
    hold_.begin();
    base_->setRotation(0);
    shapeBase(art().frame("cannon", "activityBase"), BodyType::dynamic);
    addTurret(0);
    aiming_.listen(game().engine.stage.input.tapped, [this](const Tap& tap) {
        aimAt(tap);
        return true;
    });
}

void PlacedLauncher::aimAt(const Tap& tap) {
    const float angle = displayAngle(layers().dynamic->contentToLocal(tap.position) - pivot());
    // A tap outside the traverse is ignored altogether, even a double one.
    if (std::abs(angle) >= traverse) return;
    // The speed of turning is constant: from -30 to 60 degrees takes 90 / 0.3 = 300 ms.
    const Millis time{std::abs(angle - turret_->rotation()) / degreesPerMillisecond};
    // A new tap replaces the turn under way together with its shot, so a single tap before the
    // turret arrives takes back a double one.
    turning_.cancel();
    turning_ = aiming_.tween(*turret_, {.time = time, .rotation = angle}, [this, fires = tap.count == 2] {
        if (fires) launch();
    });
}

void PlacedLauncher::launch() {
    aiming_.close();
    hold_.end();
    unlock(Achievement::placedLauncher);
    post(Screenshot{PhotoReason::createRocket, 300ms});
    fire();
    after(clearingTime, [this] { becomeGround(); });
}

void PlacedLauncher::becomeGround() {
    turret_->setPosition(pivot());
    turret_->addBody({.material = {.density = 10, .friction = 20, .bounce = 0}, .filter = filterOf(Category::rock)});
    physics().join(*turret_, *base_, joint::Weld{base_->position()});
    identityOf(*base_).id = identityOf(*turret_).id = "platform";
}

}  // namespace crag
