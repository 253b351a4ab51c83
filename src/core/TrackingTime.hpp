// The level stopwatch, and the one way in which times are written.
#pragma once

#include <optional>
#include <string>

#include "platform/loop/Scope.hpp"

namespace crag {

/// Texts of two digits.
struct FormattedTime {
    std::string hours;
    std::string mins;
    std::string secs;
    std::string remainer;  ///< Hundredths.

    /// Such as 01:05.
    std::string shortForm() const { return mins + ":" + secs; }
};

FormattedTime formatTime(Millis time);

/// Measures a run, and posts TrackTime once a second while it does.
class TrackingTime {
public:
    explicit TrackingTime(Loop& loop) : ticks_(loop) {}

    /// A chained run keeps the clock of the run before it.
    void startTimer(bool chained);
    void stopTimer() { ticks_.cancel(); }

    /// Keeps the running time in `timePassed`.
    void recordWin() { timePassed = elapsed(); }

    std::string getLatestFormattedTime() const { return formatTime(elapsed()).shortForm(); }

    /// The time of the latest run, when that was won.
    std::optional<Millis> timePassed;

private:
    Millis elapsed() const { return ticks_.loop().now() - startingTime_; }

    Scope ticks_;
    Millis startingTime_{};
};

}  // namespace crag
