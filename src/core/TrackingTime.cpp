/*
 * Times a run from a stored starting moment, so the ticks only announce the time and do not add it
 * up.
 */
#include "core/TrackingTime.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/Events.hpp"

namespace crag {

FormattedTime formatTime(Millis time) {
    const auto digits = [](long long number) { return fmt::format("{:02}", number); };
    // Rounding once, before the split, lets a carry reach every part: 59,996 ms becomes 6000
    // hundredths, written as 00, 01, 00 and 00. The clamp turns negative times into zero and keeps
    // the rounding within range.
    const long long hundredths = std::llround(std::clamp(time.count(), 0.0, 1e15) / 10);
    const long long seconds = hundredths / 100;
    return {digits(seconds / 3600), digits(seconds / 60 % 60), digits(seconds % 60), digits(hundredths % 100)};
}

void TrackingTime::startTimer(bool chained) {
    if (!chained) {
        timePassed.reset();
        startingTime_ = ticks_.loop().now();
    }
    // Ends the ticks of the previous run, or a restart would post twice a second.
    stopTimer();
    ticks_.every(1s, [this] { ticks_.post(TrackTime{getLatestFormattedTime()}); });
}

}  // namespace crag
