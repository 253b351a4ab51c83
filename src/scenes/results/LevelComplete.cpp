/*
 * Books the fuel and the time of a plain run, then lets the player watch the missed cans turn into
 * penalty time. willEnter() stores the results and builds the parts, and didEnter() animates them:
 * first the needle, then one penalty a second. A null gauge_ or clock_ stands for a part that this
 * run does not have, and later steps test for it. The number of cans is read afresh from the
 * shared game state at each use. The buttons put the shared theme and level right before they
 * navigate, since a chained run starts this page with both already moved on.
 */
#include "scenes/results/LevelComplete.hpp"

#include <algorithm>
#include <array>

#include "online/Online.hpp"
#include "scenes/kit/Layout.hpp"
#include "ui/Lettering.hpp"

namespace crag {
namespace {

constexpr std::array levelsWithoutInterstitial{1, 2, 3, 20, 40};
constexpr Vec2 gaugeOffset{0, -150};

Ref<Group> addPenaltyMark(Group& parent, const Pose& pose) {
    const auto mark = parent.add<Group>(pose);
    addLabel(*mark, {}, "+", 22);
    addDigits(*mark, {}, ":" + formatTime(tuning::missedFuelPenalty).secs, 22);
    arrangeInRow(*mark, 0);
    return mark;
}

}  // namespace

void LevelComplete::willEnter() {
    ResultsPage::willEnter();
    perhapsShowInterstitial();

    // cans() reads this same counter, so it must be zeroed before the fuel is stored and the
    // buttons are chosen.
    if (lost()) game().common.fuelPickupCollected = 0;
    game().progress.setLevelFuel(levelIndex(runTheme_, runLevel_), runTheme_);

    addBackdrop(game().common.currentThemeOption);
    if (lost()) {
        addHeadline();
    } else {
        online().gpgs.checkAchievements();
        addGauge();
        // A run that was left, or that has no time, keeps its gauge but gets no clock, and so no
        // penalties in didEnter().
        if (const auto runTime = game().trackingTime.timePassed; runTime && !left()) scoreTime(*runTime);
    }
    addButtons();
    addLeaderboardButton({.level = runLevel_, .reload = true});
    addCameraButton({.isDead = lost(), .justStartNextLevel = chained()});
}

void LevelComplete::didEnter() {
    if (!gauge_) return;
    // The needle takes 300 ms a can, so 3 cans take 900 ms. Steps count from 1: with 3 cans the
    // first penalty falls on slot 4.
    gauge_->swingNeedle(timeline(), cans() * 300ms, [this] {
        if (clock_ && missedCans() > 0)
            timeline().repeat(1s, missedCans(), [this](int step) { showPenalty(cans() + step); });
    });
}

void LevelComplete::perhapsShowInterstitial() {
    // For a chained run currentLevel is already one past runLevel_, so it is the level ahead that
    // is looked up here.
    const bool spared = std::ranges::count(levelsWithoutInterstitial, game().common.currentLevel) > 0;
    Random dice(game().engine.system.wallClock().count());
    if (!spared && dice.oneIn(tuning::chanceOfAd)) online().adverts().showInterstitial();
}

void LevelComplete::scoreTime(Millis runTime) {
    // The full penalty is booked and submitted at once, while the clock starts from the bare run
    // time and reaches the same sum through showPenalty(). Leaving within 100 ms cancels the
    // submission but not the booking.
    const Millis scoredTime = runTime + missedCans() * tuning::missedFuelPenalty;
    bookTime(runLevel_, scoredTime);
    timeline().after(100ms, [this, scoredTime] { online().gpgs.leaderBoardSubmit(runLevel_, scoredTime); });
    clock_ = addClock(runTime);
}

void LevelComplete::addGauge() {
    addSpotlight(gaugeOffset);
    gauge_ = view().add<FuelCard>({.position = screen().center() + gaugeOffset, .scale = Vec2::both(1.5f)}, game().art,
                                  runLevel_, cans());
    gauge_->add<Image>({.position = {0, -86}}, game().art.frame("fuel", "gasSymbol"));
}

void LevelComplete::showPenalty(int slot) {
    // The marks are children of the view, not of the scaled gauge, so the slot's place has to be
    // carried over by the gauge's transform.
    const Vec2 place = gauge_->transform()(FuelCard::canMark(slot));
    // Empties the slot: it hides the pale can and no more, so that the gauge's rim stays whole.
    view().add<Rectangle>({.position = place}, FuelCard::emptySlot * gauge_->scale(), FuelCard::face, Stroke{}, 4);
    addPenaltyMark(view(), {.position = place, .alpha = 0.5f, .tint = color::black});
    timeline().tween(*addPenaltyMark(view(), {.position = place, .tint = color::red}),
                     {.time = 500ms, .delay = 300ms, .y = place.y + 30, .alpha = 0});
    // Dimming and recovery take 600 ms together, which ends before the next penalty a second
    // later.
    clock_->addPenalty(tuning::missedFuelPenalty, 100ms, 500ms);
}

void LevelComplete::addButtons() {
    const auto row = addButtonRow(lost() ? 40 : 120);
    row->addButton("Menu", "goToMenu", [this] { toMenu(); });
    row->addButton(left() ? "Play" : "Repeat", left() ? "play" : "repeatLevel", [this] { repeat(); });
    if (!mayGoOn()) return;

    // A chained run that was not lost says Next even without cans.
    const bool skips = lost() || (!chained() && cans() == 0);
    row->addButton(skips ? "Skip" : "Next", skips ? "skip" : "next", [this] { goOn(); });
}

/// A theme's last level and its end must be earned with cans, and only the chained run leads out of the grass theme.
bool LevelComplete::mayGoOn() const {
    // levelIndex() counts from 1, so this lets through every level but the theme's last two: the
    // one that leads to the last level, and the last level itself.
    if (levelIndex(runTheme_, runLevel_) < levelsPerTheme - 1) return true;
    if (runLevel_ == levelNumber(Theme::grass, levelsPerTheme) && !chained()) return false;
    return game().progress.checkLevels(runTheme_).cansBeforeLastLevel >= tuning::requiredCoinsForNextLevel;
}

void LevelComplete::toMenu() {
    restoreRunTheme();
    game().navigation.go(scene::levelSelect);
}

void LevelComplete::repeat() {
    restoreRunTheme();
    game().common.currentLevel = runLevel_;
    game().navigation.go(scene::gameScene, {.isDead = true});
}

void LevelComplete::goOn() {
    Common& common = game().common;
    // This is set before the theme's end is tested, so that the themeEnd scene also starts with
    // the next level current.
    common.currentLevel = runLevel_ + 1;
    if (levelIndex(runTheme_, runLevel_) == levelsPerTheme) return game().navigation.go(scene::themeEnd);

    // The records count from 0 and levelIndex() from 1: after a theme's third level the next index
    // is 4, which is record 3. If that level's attempts are used up, its results page opens as a
    // gate instead of the level.
    const LevelRecord next =
        game().progress.getAllLevelData(runTheme_).at(levelIndex(runTheme_, common.currentLevel) - 1);
    game().navigation.go(next.triesExceeded() ? scene::levelCompleteTimed : scene::gameScene);
}

void LevelComplete::restoreRunTheme() {
    game().common.currentThemeOption = runTheme_;
    game().applyThemeBackground();
}

}  // namespace crag
