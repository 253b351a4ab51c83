/*
 * Shows a run's time on a dark plate and raises it by penalties, with the digits dimmed while they
 * change.
 */
#include "scenes/results/RunClock.hpp"

#include "core/TrackingTime.hpp"
#include "platform/display/Shapes.hpp"
#include "scenes/kit/Layout.hpp"
#include "ui/Lettering.hpp"

namespace crag {

RunClock::RunClock(Stage& stage, Millis time) : Group(stage), time_(time) {
    add<Rectangle>({}, Vec2{213, 60}, color::black.withAlpha(0.5f), Stroke{}, 12);
    digits_ = add<Group>({});
    const FormattedTime shown = formatTime(time);
    minutesAndSeconds_ = addDigits(*digits_, {.anchor = anchor::bottom}, shown.shortForm(), 36);
    addDigits(*digits_, {.anchor = anchor::bottom}, "." + shown.remainer, 18);
    arrangeInRow(*digits_, 4);
}

void RunClock::addPenalty(Millis penalty, Millis dimming, Millis recovery) {
    // The sum grows at once but is read only when the dimming ends, so penalties in quick
    // succession are all counted.
    time_ += penalty;
    // A recovery still under way would pull the alpha up against the new dimming.
    recovering_.cancel();
    digits_->tween({.time = dimming, .alpha = 0.2f}, [this, recovery] {
        minutesAndSeconds_->setText(formatTime(time_).shortForm());
        recovering_ = digits_->tween({.time = recovery, .alpha = 1});
    });
}

}  // namespace crag
