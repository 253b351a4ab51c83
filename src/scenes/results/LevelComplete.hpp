#pragma once

#include "scenes/kit/FuelCard.hpp"
#include "scenes/results/ResultsPage.hpp"

namespace crag {

/// Books a run of a plain level, shows its cans and its time, and leads on.
///
/// The chained run is played when the desert and its first level are current already, but counts for the last grass
/// level.
class LevelComplete final : public ResultsPage {
public:
    explicit LevelComplete(const PageSetup& setup) : ResultsPage(setup) {}

    void willEnter() override;
    void didEnter() override;

private:
    void perhapsShowInterstitial();
    void scoreTime(Millis runTime);
    void addGauge();
    void showPenalty(int slot);
    void addButtons();
    bool mayGoOn() const;

    void toMenu();
    void repeat();
    void goOn();
    void restoreRunTheme();

    bool lost() const { return params().isDead; }
    bool left() const { return params().paused; }
    bool chained() const { return params().justStartNextLevel; }
    int cans() const { return game().common.fuelPickupCollected; }
    int missedCans() const { return std::max(0, FuelCard::fullTank - cans()); }

    const int runLevel_ = game().common.currentLevel - (chained() ? 1 : 0);
    const Theme runTheme_ = themeOfLevel(runLevel_);
    Ref<FuelCard> gauge_;
    Ref<RunClock> clock_;
};

}  // namespace crag
