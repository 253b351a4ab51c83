#pragma once

#include "online/Gpgs.hpp"
#include "scenes/Page.hpp"
#include "scenes/kit/ButtonRow.hpp"
#include "scenes/results/RunClock.hpp"

namespace crag {

/// What the screens after a run have in common: an advert banner, a back key that leads to level select, and the
/// parts from which they are built.
class ResultsPage : public Page {
public:
    void willEnter() override;
    void willExit() override;

protected:
    explicit ResultsPage(const PageSetup& setup) : Page(setup) {}

    /// Its timers and tweens end as soon as the page begins to leave.
    Scope& timeline() { return timeline_; }

    /// Keeps the time as the level's best, unless there is a better one.
    void bookTime(int level, Millis scoredTime);

    void addBackdrop(Theme theme);

    /// A pool of light behind what the page is about.
    void addSpotlight(Vec2 fromCenter);

    /// Why the run ended badly.
    void addHeadline();

    Ref<RunClock> addClock(Millis time);
    Ref<ButtonRow> addButtonRow(float belowCenter);

    /// Each of these two is left out when it would be of no use to the player.
    void addLeaderboardButton(Gpgs::Leaderboards board);
    void addCameraButton(SceneParams shareParams);

private:
    Scope timeline_{scope()};
};

}  // namespace crag
