/*
 * Lays out a strip of animated flames over an invisible sensor and counts the contacts on that
 * sensor. The count and the player's shield decide when the shared VehicleFire is lit or put out.
 * At night a glow is added behind the same group, fading in at the first PlayMode and flickering
 * until the fire has burnt a vehicle.
 */
#include "builders/Builders.hpp"
#include "builders/weapons/VehicleFire.hpp"
#include "level/effects/Glow.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

/// A strip of flames on the ground, which sets fire to a vehicle that has more than one wheel in it.
class Blaze final : public LevelObject {
public:
    Blaze(Level& level, const Placement& record)
        : LevelObject(level),
          corner_(record.position),
          width_(record.width.value_or(tuning::blockSize)),
          group_(layers().dynamicFront->add<Group>({})) {
        livesWith(group_);
        if (level.map.nightMode) addGlow();
        addFlames();
        addStrip();
        on<PlayMode>([this] {
            group_->toFront();
            layers().dynamicFront->toFront();
        });
        on<ShieldChanged>([this](const ShieldChanged& shield) {
            // A vehicle standing still in the flames causes no new contact, so a change of shield
            // has to act on the count already held.
            if (collisionCount_ > 0) shield.protects ? fire_.putOut() : fire_.ignite();
        });
    }

private:
    static constexpr float flameSpacing = 50;
    static constexpr float stripHeight = 10;
    static constexpr float flickerDepth = 1.0f / 50;

    void addFlames() {
        const float count = width_ / flameSpacing;
        // Half as many of these as of the flames below: a width of 300 gives a count of 6, hence 3
        // here and 6 there.
        for (int i = 0; i < std::lround(count / 2); ++i) {
            const int frame = random().between(1, flames.last);
            // The one random frame also settles place and pace. A frame halfway through the sheet
            // puts the flame at half of the width less 100, playing at speed 1.2.
            const float share = static_cast<float>(frame) / flames.last;
            addFlame("blaze1", {share * (width_ - 100), 10}, frame, 0.7f + share)->setAlpha(0.7f);
        }
        // A fractional count is cut off: a width of 275 gives 5.5, so flames 1 to 5 stand at
        // offsets -40 to 160.
        for (float i = 1; i <= count; ++i) {
            const int frame = random().between(1, flames.last);
            addFlame("blaze4", {flameSpacing * i - 90, 20}, frame, 0.7f + static_cast<float>(frame) / 90);
        }
    }

    Ref<Sprite> addFlame(std::string_view sheet, Vec2 offset, int frame, float speed) {
        const auto flame =
            group_->add<Sprite>({.position = corner_ + offset, .anchor = anchor::bottomLeft, .scale = Vec2::both(2)},
                                art().sheet(sheet), flames);
        identityOf(*flame).id = "blaze";
        flame->setFrame(frame);
        flame->setSpeed(speed);
        playsWithWorld(*flame);
        return flame;
    }

    void addGlow() {
        glow_ = group_->add<Rectangle>({.position = corner_ + Vec2{width_ / 2, -10}, .alpha = 0, .blend = Blend::add},
                                       Vec2{width_ + 400, 700}, fireGlow, Stroke{}, 5.0f);
        glowWaiting_ = on<PlayMode>([this] {
            // The fade and the flicker chain must start once, not again after each pause.
            glowWaiting_.cancel();
            tween(glow_, {.time = 500ms, .alpha = fireGlowAlpha});
            flicker(-flickerDepth);
        });
    }

    // Each tween starts the next with the sign reversed, so the scale swings between 0.98 and 1.02
    // every 100 ms. The chain ends when a link finds that the vehicle has burnt.
    void flicker(float change) {
        if (fire_.hasBurntVehicle()) return;
        tween(glow_, {.time = 100ms, .scale = Vec2::both(1 + change)}, [this, change] { flicker(-change); });
    }

    void addStrip() {
        const auto strip = group_->add<Rectangle>({.position = corner_, .anchor = anchor::bottomLeft, .visible = false},
                                                  Vec2{width_, stripHeight});
        strip->addBody(sensorBody(Category::sensor));
        onContact(strip, [this](const Contact& contact) {
            collisionCount_ += contact.began ? 1 : -1;
            // This is also reached when a contact ends, for instance on going from 3 to 2, so
            // ignite can be called repeatedly.
            if (collisionCount_ > 1 && !player().shielded) fire_.ignite();
            // At a count of 1 nothing changes: a fire already lit burns on until the last contact
            // has ended.
            if (collisionCount_ == 0) fire_.putOut();
        });
    }

    Vec2 corner_;
    float width_;
    Ref<Group> group_;
    Ref<Node> glow_;
    Handle glowWaiting_;
    VehicleFire fire_{level(), scope()};
    int collisionCount_ = 0;
};

}  // namespace

void builders::blaze(Level& level, const Placement& record) {
    level.spawn<Blaze>(record);
}

}  // namespace crag
