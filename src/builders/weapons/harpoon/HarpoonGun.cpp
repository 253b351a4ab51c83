/*
 * Unfolds a cannon over the launcher, slides a harpoon head into it and turns taps into aims and
 * shots. The constructor's turn leads to load(), which starts listening for taps once the head is
 * in place. Each tap is tried on the unseen probe first; only if that finds room does turnTo()
 * swing the real cannon, and a requested shot goes off when the swing ends. Turns, waits and the
 * tap listener all run on scope_. settle() works on what is left, whether or not a shot was fired.
 */
#include "builders/weapons/harpoon/HarpoonGun.hpp"

#include "core/Freeze.hpp"
#include "core/Misc.hpp"

namespace crag {
namespace {

/// From the launcher's bottom-left corner.
constexpr Vec2 cradleOffset{1, -1};
constexpr Vec2 pivotOffset{25, -58};

constexpr Vec2 cannonAnchor{0.3f, 0.5f};
constexpr Vec2 loadedHeadAnchor{-0.5f, 0.5f};
constexpr float slideLength = 45;
constexpr Millis swingOutTime = 800ms;
constexpr Millis slideTime = 500ms;
constexpr Millis probeTime = 20ms;
// About 3.3 ms a degree, so a swing of 90 degrees takes 300 ms.
constexpr Millis timePerDegree = 1ms / 0.3;
constexpr Millis swivelFade = 300ms;

/// The chain runs right through the cannon, and would snag and tear on it.
BodyDef debrisBody(float friction) {
    Filter filter = filterOf(Category::platform);
    // Clears a single bit, so that the debris otherwise collides as a platform does.
    filter.mask &= ~filterOf(Category::ignorePlayer).category;
    return {.shape = shape::Traced{3}, .material = {.density = 5, .friction = friction, .bounce = 0}, .filter = filter};
}

}  // namespace

HarpoonGun::HarpoonGun(Level& level, Scope& owner, const Node& launcher, Shoot shoot)
    : level_(level), sound_(level.game.sound), scope_(owner), shoot_(std::move(shoot)) {
    const float tilt = wrapDegrees(launcher.rotation());
    // Folded is a quarter turn back: on a level launcher the cannon swings from -90 to 0.
    const Pose folded{.position = launcher.transform()(pivotOffset), .anchor = cannonAnchor, .rotation = tilt - 90};
    cannon_ = addPart("harpoonCannon", folded);
    cradle_ = addPart("harpoonCradle",
                      {.position = launcher.position() + cradleOffset, .anchor = anchor::bottomLeft, .rotation = tilt});
    probe_ = addPart("harpoonCannon", folded);
    probe_->setAlpha(0);
    probe_->setTint(color::red);
    probe_->addBody(sensorBody(Category::foot, shape::Traced{3}));

    // The swivel sound loops, and turnTo() fades it only at the end of a turn. A turn cut short by
    // the closing scope is silenced here.
    scope_.onClose([this] { sound_.stopSounds(swivel_); });
    turnTo(tilt, swingOutTime, [this] { load(); });
}

Ref<Node> HarpoonGun::addPart(std::string_view frame, const Pose& pose) const {
    return level_.layers.dynamic->add<Image>(pose, level_.game.art.frame("harpoon", frame));
}

void HarpoonGun::load() {
    if (!level_.player.cart) return;
    // Starts 45 units behind the pivot along the barrel and ends on the cannon's own position.
    // From then on, copying the rotation is enough to keep both in line.
    head_ = addPart("harpoon", {.position = cannon_->transform()(Vec2{-slideLength, 0}),
                                .anchor = loadedHeadAnchor,
                                .rotation = cannon_->rotation()});
    head_->toBack();
    sound_.playSound(Sfx::harpoonExtrude);
    scope_.tween(*head_, {.time = slideTime, .position = cannon_->position()}, [this] {
        level_.camera.shouldShake = false;
        // Listening starts only now, so aim() and fire() can rely on head_.
        scope_.listen(level_.game.engine.stage.input.tapped, [this](const Tap& tap) { aim(tap); });
    });
}

void HarpoonGun::aim(const Tap& tap) {
    if (!level_.player.cart) return;
    // A new tap withdraws the shot that an earlier one asked for.
    fireRequested_ = false;
    const float exact = angleOf(cannon_->position(), level_.layers.dynamic->contentToLocal(tap.position));
    // The cannon turns to a whole degree, but the shot keeps the exact angle: for -45.6 the cannon
    // stands at -45.
    const float angle = std::ceil(exact);
    probe_->setRotation(angle);
    // The wait lets the physics notice the probe's new angle before isBlocked() asks for overlaps.
    scope_.after(probeTime, [this, exact, angle, twice = tap.count == 2] {
        // Also where it cannot aim: a turn that is under way then ends in a shot.
        if (twice) fireRequested_ = true;
        if (isBlocked()) return refuse();
        // Only angles strictly between -180 and 0 are taken, which is upwards as y grows
        // downwards.
        if (angle <= -180 || angle >= 0) return;
        // Aimed to the left, they are turned over rather than shown upside down.
        const Vec2 scale{1, angle < -90 ? -1.0f : 1.0f};
        for (const auto& part : {cannon_, head_}) part->setScale(scale);
        turnTo(angle, timePerDegree * std::abs(angle - cannon_->rotation()), [this, exact] {
            // The flag is read at the end of the turn, so a double tap made meanwhile still
            // counts.
            if (fireRequested_) fire(toCartesianCoordinates(1, exact));
        });
    });
}

bool HarpoonGun::isBlocked() const {
    return std::ranges::any_of(level_.game.engine.physics.overlapping(*probe_), [](const Ref<Node>& other) {
        // Nodes without an id and hazards do not stand in the way.
        return !idOf(*other).empty() && idOf(*other) != "hazard";
    });
}

void HarpoonGun::refuse() {
    sound_.playSound(Sfx::moveCancel);
    // An earlier fade may still be running and would hide the probe too soon.
    probe_->scope().cancel();
    probe_->setAlpha(0.5f);
    probe_->tween({.time = 300ms, .delay = 300ms, .alpha = 0});
}

void HarpoonGun::turnTo(float angle, Millis time, Scope::Action then) {
    // A turn that replaces another takes over its looping sound, and starts from the angle reached
    // so far.
    if (!turning_) swivel_ = sound_.playSound(Sfx::harpoonSwivel, {.loop = true, .fadeIn = swivelFade});
    turning_.cancel();
    const auto turn = [this, from = cannon_->rotation(), angle](float progress) {
        cannon_->setRotation(std::lerp(from, angle, progress));
        // There is no head yet while the cannon first swings out.
        if (head_) head_->setRotation(cannon_->rotation());
    };
    turning_ = scope_.animate(time, turn, [this, then = std::move(then)] {
        sound_.fadeSounds(swivel_, swivelFade);
        then();
    });
}

void HarpoonGun::fire(Vec2 direction) {
    scope_.cancel();
    sound_.playSound(Sfx::harpoonShoot);
    // The centre must be read under the old anchor; moving there first keeps the head from jumping
    // when the anchor changes.
    head_->setPosition(head_->bounds().center());
    head_->setAnchor(anchor::center);
    shoot_(head_, direction);
}

void HarpoonGun::settle() {
    // The removed probe marks the work as done, so a second call does nothing.
    if (!probe_) return;
    probe_.remove();
    cradle_->addBody(debrisBody(1));
    cannon_->addBody(debrisBody(10));
    // The weld needs both bodies, so it comes after them.
    level_.game.engine.physics.join(*cradle_, *cannon_, joint::Weld{cradle_->position()});
    for (const auto& part : {cradle_, cannon_}) {
        identityOf(*part).id = "platform";
        freeze::withWorld(*part);
    }
}

}  // namespace crag
