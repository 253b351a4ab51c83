/*
 * Runs a shield bubble through waiting, growing and protecting. The first bubble collected freezes
 * the world while it grows round the cart, then follows the cart each frame until its countdown
 * ends. All shields of a level share a pointer to the running countdown, so a bubble collected
 * meanwhile adds its time there and vanishes. Closing the object undoes whatever its present state
 * has begun.
 */
#include "builders/Builders.hpp"
#include "builders/powerups/PowerUp.hpp"
#include "level/hud/Countdown.hpp"

namespace crag {
namespace {

/// The countdown of the bubble that is round the vehicle. Bubbles collected meanwhile add to it.
struct RunningShield {
    Countdown* countdown = nullptr;
};

/// A bubble that grows round the vehicle, and keeps blasts, bullets and fire off it for a while.
class Shield final : public LevelObject {
public:
    Shield(Level& level, const Placement& record)
        : LevelObject(level),
          bubble_(layers().dynamicFront->add<Sprite>({.position = record.position + Vec2{smallRadius, -smallRadius},
                                                      .scale = Vec2::both(smallRadius / fullRadius)},
                                                     art().sheet("shield"), shimmer)) {
        livesWith(bubble_);
        layers().dynamicFront->toFront();
        makePowerUp(*bubble_, {.id = "shield", .name = "shield"}, shape::Circle{smallRadius});
        playsWithWorld(*bubble_);
        pausesWithWorld(clock_);
        onFirstVehicleTouch(bubble_, [this] { collect(); });
        onEmp(bubble_, [this](float) { struck(); });
        scope().onClose([this] { end(); });
    }

private:
    using Step = command::ShieldCollision::Action;
    enum class State { waiting, growing, protecting };

    static constexpr float smallRadius = 32;
    static constexpr float fullRadius = 128;

    void collect() {
        if (!player().cart) return;
        post(Screenshot{PhotoReason::shield, 2s});
        bubble_->removeBody();
        // grow() sets the shared pointer, so it is never null on the next line, whichever branch
        // was taken.
        running_.countdown ? vanish() : grow();
        running_.countdown->add(tuning::shieldTimer);
    }

    void grow() {
        state_ = State::growing;
        running_.countdown = &countdown_;
        freezeWorld();
        hum_ = sound().playSound(Sfx::shield, {.loop = true, .fadeIn = 600ms});
        command(command::ShieldCollision{Step::start});
        // The waiting bubble has scale 32 / 128 = 0.25 and grows to 1.
        tween(bubble_, {.time = 1s, .position = player().cart->position(), .scale = Vec2{1, 1}}, [this] { protect(); });
    }

    void protect() {
        state_ = State::protecting;
        command(command::ShieldCollision{Step::follow});
        everyFrame([this] { bubble_->setPosition(player().cart->position()); });
        resumeWorld();
        // The small body went when the bubble was collected. This one has the full radius of 128.
        bubble_->addBody(sensorBody(Category::rock, shape::Circle{fullRadius}));
        onContact(bubble_, [this](const Contact& contact) {
            if (idOf(*contact.other) != "explosion") return;
            unlock(Achievement::shield);
            flash();
        });
    }

    void struck() {
        // A protecting bubble survives an EMP and just flashes, while one not yet collected is
        // lost.
        if (state_ == State::protecting) return flash();
        fadeAway(*bubble_, empFadeTime);
    }

    void flash() {
        bubble_->setTint(color::red);
        tween(bubble_, {.time = 200ms, .tint = color::white});
    }

    void runOut() {
        // Cleared before the 300 ms fade, so a bubble collected during it starts a shield of its
        // own. The state stays protecting, so that end() still sends the closing command.
        running_.countdown = nullptr;
        bubble_->removeBody();
        vanish();
    }

    void vanish() {
        tween(bubble_, {.time = 300ms, .scale = Vec2::both(0.1f), .alpha = 0}, [this] { bubble_.remove(); });
    }

    void end() {
        // Spare bubbles close too, and must not clear a countdown that belongs to another.
        if (running_.countdown == &countdown_) running_.countdown = nullptr;
        if (state_ == State::protecting) command(command::ShieldCollision{Step::end});
        // Closed before protect() could resume the world, so that is done here.
        if (state_ == State::growing) {
            command(command::LockCar{command::LockCar::Action::end});
            resumeWorld();
        }
        sound().fadeSounds(hum_, 600ms);
    }

    Ref<Sprite> bubble_;
    RunningShield& running_ = level().shared<RunningShield>();
    // Declared before the countdown that is built on it. It pauses with the world, so a freeze
    // does not use up shield time.
    Scope clock_{scope()};
    Countdown countdown_{clock_, Badge::shield, [this] { runOut(); }};
    Channel hum_;
    State state_ = State::waiting;
};

}  // namespace

void builders::shield(Level& level, const Placement& record) {
    level.spawn<Shield>(record);
}

}  // namespace crag
