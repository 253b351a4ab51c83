#pragma once

#include <algorithm>

#include "platform/base/Time.hpp"

namespace crag {

/// Keeps game time level with real time, in fixed steps, on a display of any rate.
class Pacer {
public:
    explicit Pacer(Millis now) : nextStep_(now) {}

    /// Counts them as done. After a stall the game skips no more than a few steps ahead, and the rest is forgotten.
    int stepsDue(Millis now) {
        if (now < nextStep_) return 0;
        const int due = std::max(1, static_cast<int>((now - nextStep_) / frameTime + 1 - tolerance));
        nextStep_ = due > mostSteps ? now + frameTime : nextStep_ + frameTime * due;
        return std::min(due, mostSteps);
    }

    Millis timeToNextStep(Millis now) const { return std::max(nextStep_ - now, Millis{}); }

private:
    static constexpr int mostSteps = 4;

    /// A second step waits until it is this much of a step late. Else the jitter of a 60 Hz display would make frames
    /// of two steps and of none take turns.
    static constexpr double tolerance = 0.5;

    Millis nextStep_;
};

}  // namespace crag
