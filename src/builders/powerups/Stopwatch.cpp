#include <utility>

#include "builders/Builders.hpp"
#include "builders/powerups/PowerUp.hpp"
#include "level/hud/Countdown.hpp"

namespace crag {
namespace {

/// The countdown of the stopwatch that began the present freeze. Those collected later add to it.
struct StoppedTime {
    Countdown* countdown = nullptr;
};

/// Freezes the world for a while as the vehicle drives on. Whatever resumes the world ends that early.
class Stopwatch final : public LevelObject {
public:
    Stopwatch(Level& level, const Placement& record)
        : LevelObject(level),
          watch_(layers().dynamicFront->add<Image>(standingAt(record), art().frame("special", "stopWatch"))) {
        livesWith(watch_);
        makePowerUp(*watch_, {.id = "pause"}, shape::Circle{37});
        fadesOnEmp(*watch_);
        onFirstVehicleTouch(watch_, [this] { collect(); });
    }

private:
    void collect() {
        if (!player().cart) return;
        watch_->removeBody();
        unlock(Achievement::stopwatch);
        command(command::Nothing{});
        freezeWorld();
        ticking_ = sound().playSound(Sfx::tickTock, {.loop = true, .fadeIn = 600ms});
        sound().playSound(Sfx::clockStop);
        tween(watch_, {.time = 1s, .alpha = 0});

        if (!stopped_.countdown) stopped_.countdown = &countdown_;
        stopped_.countdown->add(tuning::pauseTimer);
        on<PlayMode>([this] {
            giveUpCountdown();
            watch_.remove();
        });
        scope().onClose([this] {
            sound().stopSounds(ticking_);
            if (giveUpCountdown()) resumeWorld();
        });
    }

    void runOut() {
        sound().playSound(Sfx::clockStart);
        sound().fadeSounds(std::exchange(ticking_, {}), 300ms);
        watch_.remove();
    }

    /// True when the freeze was this one's to end.
    bool giveUpCountdown() {
        if (stopped_.countdown != &countdown_) return false;
        stopped_.countdown = nullptr;
        return true;
    }

    Ref<Image> watch_;
    StoppedTime& stopped_ = level().shared<StoppedTime>();
    Countdown countdown_{scope(), Badge::pause, [this] { runOut(); }, Countdown::Ticks::silent};
    Channel ticking_;
};

}  // namespace

void builders::pause(Level& level, const Placement& record) {
    level.spawn<Stopwatch>(record);
}

}  // namespace crag
