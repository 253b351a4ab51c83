/*
 * Flies a single rocket from its launch until it explodes, gets lost or is disabled by an EMP.
 * While the motor burns, fly() hands each frame to burn(), which steers and sets the velocity
 * anew; afterwards the rocket falls, and tail drag turns its nose into its path. These steps and
 * the contact listener live in the scope flight_, so closing that ends the flight but leaves the
 * object. The glow belongs to the object's own scope and can therefore fade after the flight.
 */
#include "builders/weapons/Rocket.hpp"

#include "builders/vehicle/Damage.hpp"
#include "builders/weapons/TailDrag.hpp"
#include "core/Freeze.hpp"
#include "core/Misc.hpp"
#include "level/LevelObject.hpp"
#include "level/effects/Explosion.hpp"
#include "level/effects/Glow.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

constexpr Blast rocketBlast{.radius = 160, .image = "rocketExplosion", .scale = 2};
constexpr RadialGradient exhaustGlow{fireGlow.inner, fireGlow.outer, 0.025f, 0.125f, 0.3f};

Sequence flightSequence(RocketMode mode) {
    // A normal rocket has no flame to animate, so it stays on one frame.
    if (mode == RocketMode::normal) return {18, 18};
    return mode == RocketMode::guided ? Sequence{2, 17, 700ms} : Sequence{20, 35, 700ms};
}

BodyDef rocketBody(BodyType type, std::optional<Picture> outline = {}) {
    return {.type = type,
            .shape = shape::Traced{3, outline},
            .material = {.density = 10, .friction = 1, .bounce = 0.1f},
            .filter = filterOf(Category::rock),
            .sensor = type == BodyType::dynamic};
}

bool stopsRockets(Node& node) {
    const Identity& other = identityOf(node);
    // Things without an id, and those listed here, let a rocket through.
    if (other.id.empty() || other.id == "cannonBase" || other.id == "chain" || other.id == "shockWave") return false;
    // The flag ignoreProjectile does not protect the vehicle, but rocketIgnore does.
    return !other.rocketIgnore && (!other.ignoreProjectile || isVehicle(node));
}

/// Flies under power while its motor burns, then falls nose first, and explodes on what it meets.
class Rocket final : public LevelObject {
public:
    Rocket(Level& level, const RocketKind& kind, Vec2 position, float rotation)
        : LevelObject(level),
          kind_(kind),
          rocket_(layers().dynamic->add<Sprite>({.position = position, .rotation = rotation}, art().sheet("rockets"),
                                                flightSequence(kind.mode))),
          burning_(kind.mode != RocketMode::normal) {
        livesWith(rocket_);
        rocket_->toBack();
        identityOf(*rocket_).id = "cannonRocket";
        // The outline is passed explicitly, so the body does not depend on the frame being shown.
        // Powered rockets share the guided one's.
        const auto outline = art().frame("rockets", burning_ ? "guidedRocket_0000_Frame-16" : "normalRocket");
        rocket_->addBody(rocketBody(BodyType::dynamic, outline));
        // For a normal rocket this is the only push it gets; from the next frame on it flies
        // freely.
        thrust();
        sound().playSound(burning_ ? Sfx::cannonFireGuided : Sfx::cannonFire, {.at = position});
        if (burning_) ignite();

        flight_.everyFrame([this] { fly(); });
        flight_.on<PauseMode>([this] { freeze::pause(*rocket_); });
        flight_.on<PlayMode>([this] { freeze::resume(*rocket_); });
        flight_.listen(rocket_->contacted, [this](const Contact& contact) {
            if (contact.began && stopsRockets(*contact.other)) detonate();
        });
        onEmp(rocket_, [this](float grey) { disable(grey); });
    }

private:
    static constexpr int framesPerPuff = 8;
    static constexpr float exhaustOffset = 35;
    static constexpr float leastDragSpeed = 200;
    static constexpr float dragFactor = 0.3f;

    Vec2 facing() const { return displayDirection(rocket_->rotation()); }

    void ignite() {
        rocket_->play();
        playsWithWorld(*rocket_);
        roar_ = sound().playSound(Sfx::rocketSound, {.loop = true, .at = rocket_->position()});
        flight_.onClose([this] { sound().stopSounds(roar_); });
        // By day glow_ stays empty, which is why carryGlow() and burnOut() test it.
        if (!level().map.nightMode) return;
        glow_ = fireLayer(level()).add<Circle>({.alpha = 0.6f, .blend = Blend::add}, 150.0f, exhaustGlow);
        scope().onClose([this] { glow_.remove(); });
        carryGlow();
    }

    void fly() {
        // Frames in which the body is not dynamic are skipped whole, so they do not use up the
        // motor's range either.
        if (rocket_->body().type() != BodyType::dynamic) return;
        carryGlow();
        // steer() needs the vehicle. Without one the rocket falls as if burnt out, and the count
        // of burnt frames stands still.
        if (burning_ && player().cart) return burn();
        if (isLost()) return rocket_.remove();
        rocket_->toBack();
        if (rocket_->body().velocity().length() > leastDragSpeed) applyTailDrag(*rocket_, facing(), dragFactor);
    }

    bool isLost() const {
        // Only the right and the lower edge count. A rocket that leaves at the left or the top is
        // still falling and will pass the lower edge.
        return rocket_->x() > level().map.size.x || rocket_->y() > game().screen().height() + rocket_->height();
    }

    void burn() {
        if (++framesBurnt_ % framesPerPuff == 0) leavePuff();
        // With the default range the motor gives out in the 300th frame, which gets no thrust any
        // more. The last puff was left in frame 296, the last multiple of 8 before that.
        if (static_cast<float>(framesBurnt_) >= kind_.range) return burnOut();
        // Steering comes before thrust, so that the velocity follows the new heading in the same
        // frame.
        if (kind_.mode == RocketMode::guided) steer();
        thrust();
    }

    void steer() {
        // Wrapping picks the shorter way round. With the vehicle at -170 and the rocket at 170,
        // the difference of -340 becomes 20, and the rocket turns by +1.5 at the default rate.
        const float error =
            wrapDegrees(displayAngle(player().cart->position() - rocket_->position()) - rocket_->rotation());
        // A record may give a negative rate, and std::clamp needs its lower bound not to exceed
        // the upper.
        const float rate = std::abs(kind_.rate);
        rocket_->setRotation(rocket_->rotation() + std::clamp(error, -rate, rate));
    }

    // Setting the velocity outright keeps gravity from adding up while the motor burns.
    void thrust() { rocket_->body().setVelocity(facing() * kind_.magnitude); }

    void carryGlow() {
        if (!glow_) return;
        glow_->setPosition(rocket_->position() - facing() * exhaustOffset);
        glow_->setRotation(rocket_->rotation() + 90);
    }

    void leavePuff() {
        sound().updateSoundVolume(roar_, rocket_->position());
        const auto puff =
            addSmokePuff(level(), {.position = rocket_->position(), .scale = Vec2::both(0.5f), .alpha = 0});
        puff->toBack();
        puff->tween({.time = 500ms, .alpha = 1}, [puff] { fadeAway(*puff, 2s); });
        pausesWithWorld(puff->scope());
    }

    void burnOut() {
        burning_ = false;
        // The sheet must have a frame named after the mode, such as "guidedRocket", since the
        // result is dereferenced unchecked. A disabled normal rocket comes through here too.
        const int frame = *art().description("rockets").getFrameIndex(nameOf(kind_.mode) + "Rocket");
        rocket_->setSequence({frame, frame});
        if (glow_) fadeAway(*glow_, 400ms);
    }

    void detonate() {
        // The blast needs the rocket's position, so the rocket goes last.
        explode(level(), rocket_->position(), rocketBlast);
        rocket_.remove();
    }

    /// It hangs where it is, and can be driven on.
    void disable(float grey) {
        // Closing the flight first stops the roar and the contact listener, so the disabled rocket
        // can no longer detonate.
        flight_.close();
        burnOut();
        tintGrey(*rocket_, grey);
        identityOf(*rocket_).id = "platform";
        rocket_->addBody(rocketBody(BodyType::fixed));
    }

    RocketKind kind_;
    Ref<Sprite> rocket_;
    Ref<Node> glow_;
    Scope flight_{scope()};
    Channel roar_;
    bool burning_;
    int framesBurnt_ = 0;
};

}  // namespace

std::string nameOf(RocketMode mode) {
    return mode == RocketMode::guided ? "guided" : mode == RocketMode::powered ? "powered" : "normal";
}

RocketKind RocketKind::of(const Properties& keys) {
    RocketKind kind;
    for (const RocketMode mode : {RocketMode::guided, RocketMode::powered}) {
        // A missing or unknown word matches neither mode and leaves the rocket normal.
        if (keys.text("rocketMode") == nameOf(mode)) kind.mode = mode;
    }
    kind.magnitude = keys.number("magnitude", kind.magnitude);
    kind.rate = keys.number("rate", kind.rate);
    kind.range = keys.number("range", kind.range);
    return kind;
}

void prepareRockets(Level& level) {
    level.game.art.prepare("rockets");
    prepareBlast(level, rocketBlast);
    prepareBlowUp(level);
}

void launchRocket(Level& level, const RocketKind& kind, Vec2 position, float rotation) {
    level.spawn<Rocket>(kind, position, rotation);
}

}  // namespace crag
