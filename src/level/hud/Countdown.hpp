#pragma once

#include "level/LevelEvents.hpp"
#include "platform/loop/Scope.hpp"

namespace crag {

/// Counts the seconds of an effect down, and has the HUD show each beside the effect's badge.
class Countdown {
public:
    enum class Ticks { audible, silent };

    /// It pauses and ends with `scope`. `then` is called once it has shown 0.
    Countdown(Scope& scope, Badge badge, Scope::Action then, Ticks ticks = Ticks::audible);
    Countdown(const Countdown&) = delete;

    /// Starts it, or makes it last that much longer.
    void add(int seconds);
    void cancel() { ticking_.cancel(); }
    bool isRunning() const { return bool(ticking_); }

    /// Shows the seconds left without waiting for a tick.
    void show() const;

private:
    void tick();

    Scope& scope_;
    Badge badge_;
    Scope::Action then_;
    Ticks ticks_;
    Handle ticking_;
    int secondsLeft_ = 0;
};

}  // namespace crag
