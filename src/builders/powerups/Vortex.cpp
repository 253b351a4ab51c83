/*
 * Runs a power-up that swallows the vehicle on touch, freezes the world and lets a SelectionRing
 * ask for a destination. The ring answers through callbacks: picked readies sound and camera,
 * chosen starts the trip, and expired gives the vehicle back where it was. A trip is a chain of
 * timed tweens that ends in end(), which releases the vehicle and then shrinks the swirl away. The
 * vehicle follows through VortexCollision commands: start, move and end. A flag shared through the
 * level keeps a second vortex from taking the vehicle meanwhile.
 */
#include <utility>

#include "builders/Builders.hpp"
#include "builders/powerups/PowerUp.hpp"
#include "builders/powerups/SelectionRing.hpp"
#include "core/Misc.hpp"
#include "platform/display/ParticleLoader.hpp"

namespace crag {
namespace {

/// Only one vortex at a time has the vehicle.
struct VortexRun {
    bool busy = false;
};

/// Swallows the vehicle, and sets it down again at the spot that the player taps.
class Vortex final : public LevelObject {
public:
    // trigger_ takes its position from swirl_, so swirl_ must stay declared before it. The time is
    // cut to whole seconds and is at least 1: a vortexTimer of 0.5 becomes 0 and then 1.
    Vortex(Level& level, const Placement& record)
        : LevelObject(level),
          swirl_(layers().dynamicFront->add<Sprite>(
              {.position = record.position + Vec2{75, -70}, .scale = fullScale, .blend = level.fireBlend()},
              art().sheet("vortex"), shimmer)),
          trigger_(
              layers().dynamicFront->add<Circle>({.position = swirl_->position(), .visible = false}, triggerRadius)),
          seconds_(std::max(1, static_cast<int>(record.properties.number("vortexTimer", tuning::vortexTime)))) {
        livesWith(swirl_);
        layers().dynamicFront->toFront();
        identityOf(*swirl_) = {.id = "vortex", .name = "vortex"};
        makePowerUp(*trigger_, {.id = "vortex"}, shape::Circle{triggerRadius});
        playsWithWorld(*swirl_);
        onVehicleTouch(trigger_, [this] { swallow(); });
        onEmp(trigger_, [this](float) {
            // The flag is shared, so a pulse during a trip spares the other vortices too.
            if (!run_.busy) fadeAway(*swirl_, empFadeTime);
        });
        // Closing in the middle of a trip must still give the vehicle back and silence the looping
        // sound. Trigger and streak are nodes of their own beside the swirl, so they are removed
        // here.
        scope().onClose([this] {
            release();
            sound().stopSounds(rush_);
            trigger_.remove();
            streak_.remove();
        });
    }

private:
    using Step = command::VortexCollision::Action;

    static constexpr float triggerRadius = 50;
    static constexpr float unitsPerMillisecond = 0.3f;
    static constexpr Vec2 fullScale{2, 2};
    static constexpr Millis changeTime = 500ms;  ///< For the swirl to come or go.

    // Both flags are set before anything else happens, and the trigger goes at once, so a further
    // touch cannot start a second run.
    void swallow() {
        if (run_.busy || player().lockedCar) return;
        run_.busy = hasVehicle_ = true;
        trigger_.remove();
        unlock(Achievement::vortex);
        command(command::VortexCollision{Step::start});
        freezeWorld();
        sound().playSound(Sfx::transportStart);
        level().spawn<SelectionRing>(scope(), swirl_->position(), seconds_,
                                     SelectionRing::Outcomes{.picked = [this] { getReady(); },
                                                             .chosen = [this](Vec2 spot) { travelTo(spot); },
                                                             .expired = [this] { giveUp(); }});
    }

    void giveUp() {
        end();
        sound().playSound(Sfx::transportArrive);
    }

    void getReady() {
        rush_ = sound().playSound(Sfx::vortexTransport, {.loop = true});
        level().camera.cameraEnterFrame = true;
    }

    // The trip lasts as long as the distance asks: 600 units at 0.3 per millisecond take 2000 ms.
    void travelTo(Vec2 destination) {
        const Millis time{getDistance(swirl_->position(), destination) / unitsPerMillisecond};
        command(command::VortexCollision{Step::move, destination, time});
        sendStreak(destination, time);
        swirl_->toFront();
        swirl_->play();
        // The swirl jumps to the destination once it has faded out, so the jump is not seen.
        tween(swirl_, {.time = changeTime, .scale = Vec2::both(0.5f), .alpha = 0},
              [this, destination] { swirl_->setPosition(destination); });
        // On a short trip the swirl still needs its 500 ms to shrink and move. 90 units take 300
        // ms, but reopening waits until 500 ms.
        after(std::max(time, changeTime), [this] { reopen(); });
        after(time + changeTime, [this] {
            // Emptying rush_ leaves no old channel for the closing handler to stop later.
            sound().fadeSounds(std::exchange(rush_, {}));
            sound().playSound(Sfx::transportArrive);
        });
    }

    void sendStreak(Vec2 destination, Millis time) {
        const Vec2 start = swirl_->position();
        streak_ = newEmitter(
            game().engine, *layers().dynamicFront,
            {.position = start, .rotation = -toPolarCoordinates(start - destination).angle, .scale = Vec2::both(0.5f)},
            "images/emitters/vortex.json", "images/emitters/particle.png");
        tween(streak_, {.time = changeTime, .scale = Vec2{0.1f, 10}, .alpha = 0.5f});
        tween(streak_, {.time = time, .position = destination});
    }

    void reopen() {
        tween(streak_, dwindle());
        tween(swirl_, {.time = changeTime, .scale = fullScale, .alpha = 1}, [this] {
            // By now the swirl stands at the destination, so the end command sent by release()
            // carries that spot. After giveUp() it carries the starting place instead.
            end();
            post(Screenshot{PhotoReason::vortex, 200ms});
        });
    }

    void end() {
        release();
        tween(swirl_, dwindle(), [this] { swirl_.remove(); });
    }

    /// The vehicle resumes the world itself, once it is back.
    void release() {
        // Makes a second call harmless, as when the scope closes after end(). It also keeps a
        // vortex that holds no vehicle from clearing the busy flag of another.
        if (!std::exchange(hasVehicle_, false)) return;
        run_.busy = false;
        level().camera.cameraEnterFrame = level().isRunning();
        command(command::VortexCollision{Step::end, swirl_->position()});
    }

    static Tween dwindle() { return {.time = changeTime, .scale = Vec2::both(0.1f), .alpha = 0}; }

    Ref<Sprite> swirl_;
    Ref<Circle> trigger_;
    Ref<Emitter> streak_;
    VortexRun& run_ = level().shared<VortexRun>();
    int seconds_;
    Channel rush_;
    bool hasVehicle_ = false;
};

}  // namespace

void builders::vortex(Level& level, const Placement& record) {
    level.spawn<Vortex>(record);
}

}  // namespace crag
