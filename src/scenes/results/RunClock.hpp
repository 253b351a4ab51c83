#pragma once

#include "platform/display/Group.hpp"
#include "platform/display/Text.hpp"

namespace crag {

/// The time of a run, to which the player watches the penalties being added.
class RunClock final : public Group {
public:
    RunClock(Stage& stage, Millis time);

    /// Dims, shows the later time and comes back. A penalty is whole seconds, so the hundredths stay.
    void addPenalty(Millis penalty, Millis dimming, Millis recovery);

private:
    Millis time_;
    Ref<Group> digits_;
    Ref<Text> minutesAndSeconds_;
    Handle recovering_;
};

}  // namespace crag
