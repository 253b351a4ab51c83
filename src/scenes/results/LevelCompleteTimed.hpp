#pragma once

#include "scenes/results/ResultsPage.hpp"

namespace crag {

/// Books a run of a timed level and counts its cans and coins. It is also the gate of a timed level whose attempts are
/// used up, which a rewarded video restores.
class LevelCompleteTimed final : public ResultsPage {
public:
    explicit LevelCompleteTimed(const PageSetup& setup) : ResultsPage(setup) {}

    void willEnter() override;
    void willExit() override;
    void didExit() override { game().sound.destroy(); }

private:
    bool arrivedWithoutRun() const;
    void bookRun();
    void addButtons();
    void addVideoButton();
    void restoreAttempts();
    void startTally();
    void awardFullAmount();

    int cans() const { return game().common.fuelPickupCollected; }
    int coins() const { return game().common.coin.value_or(0); }

    Ref<RunClock> clock_;
    Ref<ButtonRow> buttons_;
    Ref<SquareButton> videoButton_;
    Ref<Node> videoOffer_;  ///< Shown for as long as the attempts are used up.
};

}  // namespace crag
