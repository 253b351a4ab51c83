/*
 * Runs an explosion from its spawning to the last of its smoke. The constructor starts a fireball,
 * hidden smoke and two invisible sensors, and contacts with those sensors do the work: the wide
 * one pushes for a frame, the narrow one burns until the fireball is half played. The fireball's
 * frames also drive the change to smoke. When the smoke has faded, the group that the object lives
 * with is removed, which ends the object.
 */
#include "level/effects/Explosion.hpp"

#include <fmt/format.h>

#include "core/Misc.hpp"
#include "level/LevelObject.hpp"
#include "level/effects/Glow.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

// These are spared by `burn` even when they listen to `destroy`; `push` does not ask this.
bool isBlastProof(Node& node) {
    const std::string& id = idOf(node);
    return id == "vortex" || id == "grenade" || id == "shield";
}

bool isPushable(Node& node) {
    return node.body().type() != BodyType::fixed && idOf(node) != "cannonRocket" && idOf(node) != "cannonBase";
}

/// A fireball that turns into smoke, over a disc that destroys and a wider ring that pushes.
class Explosion final : public LevelObject {
public:
    Explosion(Level& level, Vec2 center, const Blast& blast)
        : LevelObject(level), center_(center), group_(layers().dynamic->add<Group>({})) {
        livesWith(group_);
        pausesWithWorld(scope());
        sound().playSound(Sfx::explosion, {.at = center});
        addFireball(blast);
        addSmoke();
        if (level.map.nightMode) addGlow();

        // Twice the blast's radius: a blast of 60 burns within 60 and pushes within 120. It is a
        // full disc, so what burns can be pushed as well.
        pushRing_ = addSensor("pushCircle", 2 * blast.radius, &Explosion::push);
        blastDisc_ = addSensor("explosion", blast.radius, &Explosion::burn);
        // One frame is enough to meet what lies within reach, and keeps things that arrive later
        // from being pushed.
        nextFrame([this] { pushRing_.remove(); });
    }

private:
    static constexpr Millis timePerFrame = 25ms;
    static constexpr int crossFadeFrames = 10;
    static constexpr float pushImpulse = 100;
    static constexpr Millis photoDelay = 200ms;

    void addFireball(const Blast& blast) {
        std::string name{blast.image};
        // With 3 variants the picture's name gets 1, 2 or 3 added. `prepareBlast` has to form the
        // names in the same way.
        if (blast.variants > 0) name += std::to_string(random().between(1, blast.variants));
        const Sheet& sheet = art().sheet(name);
        const int frames = sheet.count();
        fireball_ = fireLayer(level()).add<Sprite>(
            {.position = center_, .scale = Vec2::both(blast.scale), .blend = level().fireBlend()}, sheet,
            Sequence{1, frames, timePerFrame * frames, false});
        playOnce(*fireball_);
        playsWithWorld(*fireball_);
        // With 40 frames the disc goes at frame 20, and from frame 30 on the smoke gains 0.1 alpha
        // a frame while the fireball keeps the rest.
        scope().listen(fireball_->advanced, [this, frames](int frame) {
            if (frame >= frames / 2) blastDisc_.remove();
            if (frame < frames - crossFadeFrames) return;
            smoke_->setAlpha(smoke_->alpha() + 1.0f / crossFadeFrames);
            fireball_->setAlpha(1 - smoke_->alpha());
        });
    }

    void addSmoke() {
        smoke_ = addSmokePuff(level(), {.position = center_, .anchor = {0.5f, 0.7f}, .alpha = 0});
        // The delay leaves room for the cross-fade, as 40 frames of 25 ms take 1 s. The smoke is
        // not in `group_`, so it is removed separately, and the group goes last because that
        // closes this object's scope.
        tween(smoke_, {.time = 3s, .delay = 1s, .alpha = 0}, [this] {
            smoke_.remove();
            group_.remove();
        });
    }

    void addGlow() {
        const auto glow = layers().dynamicFront->add<Circle>(
            {.position = center_ - Vec2{0, 10}, .alpha = fireGlowAlpha, .blend = Blend::add}, fireGlowRadius, fireGlow);
        tween(glow, {.time = 1400ms, .alpha = 0}, [glow] { glow.remove(); });
    }

    Ref<Node> addSensor(std::string id, float radius, void (Explosion::*meet)(Node&)) {
        const auto sensor = group_->add<Circle>({.position = center_, .visible = false}, radius);
        identityOf(*sensor).id = std::move(id);
        sensor->addBody(sensorBody(Category::explosion, shape::Circle{radius}, BodyType::dynamic));
        on<PauseMode>([sensor] { sensor->body().setActive(false); });
        on<PlayMode>([sensor] { sensor->body().setActive(true); });
        onContact(sensor, [this, meet](const Contact& contact) {
            if (contact.began && contact.other) (this->*meet)(*contact.other);
        });
        return sensor;
    }

    void burn(Node& victim) {
        if (isVehicle(victim)) {
            // A frame later, so that the push ring still finds the vehicle.
            if (!player().shielded) nextFrame([this] { command(command::ExplodeCar{"You died in an explosion"}); });
            return;
        }
        Reactions& reactions = reactionsOf(victim);
        // Only what listens to `destroy`, for example through `makeDestructible`, can burn.
        if (!reactions.destroy.hasListeners() || isBlastProof(victim)) return;
        // Announces the end at once, while `destroy` waits until the charring is done.
        reactions.preDestroy.emit();
        tween(victim, charring, [&reactions] { reactions.destroy.emit(); });
    }

    void push(Node& target) {
        if (!isPushable(target)) return;
        if (isVehicle(target)) {
            const bool shielded = player().shielded;
            post(Screenshot{shielded ? PhotoReason::sheildExplosion : PhotoReason::explosionPush, photoDelay});
            // A shield stops the push but not the photo, which was requested above with its own
            // reason.
            if (shielded) return;
        }
        const Vec2 inward = displayDirection(displayAngle(center_ - target.position()));
        reactionsOf(target).pushCircle.emit(inward);
        // Bodies of every type but fixed get this far. The change is not undone afterwards.
        target.body().setType(BodyType::dynamic);
        // The impulse is equally strong at any distance. For a target straight to the right of the
        // center, `inward` is (-1, 0), and the impulse of (100, 0) drives it further right.
        target.body().applyImpulse(inward * -pushImpulse, target.position());
    }

    Vec2 center_;
    Ref<Group> group_;
    Ref<Sprite> fireball_;
    Ref<Sprite> smoke_;
    Ref<Node> blastDisc_;
    Ref<Node> pushRing_;
};

}  // namespace

void prepareBlast(Level& level, const Blast& blast) {
    Art& art = level.game.art;
    if (blast.variants == 0) art.prepare(blast.image);
    for (int variant = 1; variant <= blast.variants; ++variant) art.prepare(fmt::format("{}{}", blast.image, variant));
    art.smoke();
}

void explode(Level& level, Vec2 center, const Blast& blast) {
    level.spawn<Explosion>(center, blast);
}

Group& fireLayer(Level& level) {
    if (!level.map.nightMode) return *level.layers.dynamic;
    // At night the fire has to lie over the whole course, including `custom`, which is otherwise
    // the top layer of the world.
    level.layers.dynamicFront->toFront();
    return *level.layers.dynamicFront;
}

// Nothing here removes the puff; the caller fades it and takes it away, as `addSmoke` does.
Ref<Sprite> addSmokePuff(Level& level, const Pose& pose) {
    const auto puff = level.layers.dynamic->add<Sprite>(pose, level.game.art.smoke(), Sequence{1, 32, 800ms});
    puff->play();
    playsWithWorld(*puff);
    return puff;
}

}  // namespace crag
