/*
 * Counts seconds down with a repeating timer whose handle also tells whether the countdown runs.
 */
#include "level/hud/Countdown.hpp"

namespace crag {

Countdown::Countdown(Scope& scope, Badge badge, Scope::Action then, Ticks ticks)
    : scope_(scope), badge_(badge), then_(std::move(then)), ticks_(ticks) {}

void Countdown::add(int seconds) {
    if (!isRunning()) {
        // A cancelled countdown may have left seconds over.
        secondsLeft_ = 0;
        ticking_ = scope_.every(1s, [this] { tick(); });
    }
    secondsLeft_ += seconds;
}

void Countdown::show() const {
    scope_.post(DisplayInfo{
        .message = std::to_string(secondsLeft_), .mode = badge_, .id = this, .sound = ticks_ == Ticks::audible});
}

void Countdown::tick() {
    --secondsLeft_;
    show();
    if (secondsLeft_ > 0) return;
    // Stopped before the call, so that `then_` may add seconds and start anew.
    cancel();
    then_();
}

}  // namespace crag
