/*
 * Watches a drum frame by frame from the start of play, lighting its fire when it comes upright
 * and fading it when it tips. The fire is a separate group in a layer further forward, so its
 * place and angle are copied from the drum in each watched frame. Once the drum has kept still for
 * two seconds, the watch ends and the body becomes fixed; the next PlayMode makes it dynamic
 * again.
 */
#include <utility>

#include "builders/Builders.hpp"
#include "level/LevelObject.hpp"
#include "level/effects/Glow.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

/// A drum that burns, and so gives light, while it stands upright. The vehicle passes through it.
class SteelDrum final : public LevelObject {
public:
    SteelDrum(Level& level, const Placement& record)
        : LevelObject(level),
          drum_(layers().dynamic->add<Image>(standingAt(record), art().frame("nightMode", "steelDrum"))),
          placedByPlayer_(record.activityLayer) {
        livesWith(drum_);
        drum_->toBack();
        identityOf(*drum_) = {.id = "steelDrum", .ignoreProjectile = true};
        drum_->addBody(
            {.type = BodyType::kinematic, .material = {.friction = 0}, .filter = filterOf(Category::ignorePlayer)});
        drum_->body().setLinearDamping(2);
        makeDestructible(*drum_);
        // The fire lies in another layer than the drum and would otherwise outlive it.
        scope().onClose([this] { fire_.remove(); });
        on<PlayMode>([this] {
            drum_->body().setType(BodyType::dynamic);
            if (!watching_) watching_ = everyFrame([this] { watch(); });
        });
    }

private:
    static constexpr float uprightTilt = 10;
    static constexpr Millis fadeTime = 500ms;
    static constexpr Millis settleTime = 2s;

    void watch() {
        const bool upright = std::abs(wrapDegrees(drum_->rotation())) < uprightTilt;
        // Acts on a change alone. wasUpright_ starts false, so a standing drum is lit in its first
        // watched frame, and dieDown() runs only after kindle() has made a fire.
        if (std::exchange(wasUpright_, upright) != upright) upright ? kindle() : dieDown();
        if (fire_) {
            // The point is given in the drum's own coordinates, so the flame stays at the rim as
            // the drum leans. A drum 40 wide and 60 high gives (15, -50).
            fire_->setPosition(drum_->transform()(Vec2{drum_->width() / 2 - 5, 10 - drum_->height()}));
            fire_->setRotation(drum_->rotation());
        }
        settle();
    }

    void kindle() {
        if (!fire_) addFire();
        // A fade that is still running would pull the alpha the other way.
        fading_.cancel();
        fading_ = tween(fire_, {.time = fadeTime, .alpha = 1});
    }

    void dieDown() {
        fading_.cancel();
        fading_ = fadeAway(*fire_, fadeTime);
    }

    void addFire() {
        if (placedByPlayer_) unlock(Achievement::burningDrum);
        fire_ = layers().dynamicFront->add<Group>({.alpha = 0});
        fire_->add<Sprite>({.anchor = anchor::bottom}, art().sheet("nightMode"), Sequence{2, 17, 640ms})->play();
        fire_->add<Circle>({.alpha = fireGlowAlpha, .blend = Blend::add}, fireGlowRadius, fireGlow);
        layers().dynamicFront->toFront();
    }

    /// Fixes the drum in place once it has lain still for long enough.
    void settle() {
        const std::pair place{drum_->position(), drum_->rotation()};
        // Any change of place or angle, however small, cancels the wait, so the two seconds must
        // pass without a break.
        if (std::exchange(lastPlace_, place) != place) return settling_.cancel();
        if (settling_) return;
        settling_ = after(settleTime, [this] {
            watching_.cancel();
            drum_->body().setType(BodyType::fixed);
        });
    }

    Ref<Node> drum_;
    Ref<Group> fire_;
    bool placedByPlayer_;
    bool wasUpright_ = false;
    std::pair<Vec2, float> lastPlace_;
    Handle watching_;
    Handle fading_;
    Handle settling_;
};

}  // namespace

void builders::steelDrum(Level& level, const Placement& record) {
    level.spawn<SteelDrum>(record);
}

}  // namespace crag
