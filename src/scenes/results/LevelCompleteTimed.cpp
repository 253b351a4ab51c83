/*
 * Books a timed run, or clears the leftovers of an earlier one when the page serves as a gate, and
 * then has a Tally count the cans and coins. The pickups and the time live in the shared game
 * state, so willEnter() must settle them before it places the buttons and starts the count. The
 * tally reports back through two signals: each missed coin adds to the clock, and the end of the
 * count draws clock and buttons to the middle.
 */
#include "scenes/results/LevelCompleteTimed.hpp"

#include "online/Online.hpp"
#include "scenes/results/Tally.hpp"
#include "ui/Lettering.hpp"

namespace crag {
namespace {

constexpr int fullAmount = 5;

}  // namespace

void LevelCompleteTimed::willEnter() {
    ResultsPage::willEnter();
    addBackdrop(game().common.currentThemeOption);

    const bool lost = params().isDead;
    if (arrivedWithoutRun()) {
        game().trackingTime.timePassed.reset();
        game().common.clearPickups();
    } else if (lost) {
        game().common.clearPickups();
        addHeadline();
    } else {
        bookRun();
    }

    addLeaderboardButton({.level = game().common.currentLevel});
    if (!arrivedWithoutRun()) addCameraButton({.isDead = lost});
    addButtons();
    startTally();
}

void LevelCompleteTimed::willExit() {
    awardFullAmount();  // The player may not have waited for the end of the count.
    ResultsPage::willExit();
}

bool LevelCompleteTimed::arrivedWithoutRun() const {
    // Coming from either of these scenes means that no timed run was played just now.
    const std::string& previous = game().engine.scenes.previousName();
    return previous == scene::levelSelect || previous == scene::levelComplete;
}

void LevelCompleteTimed::bookRun() {
    const Common& common = game().common;
    game().progress.setLevelFuelTimed(common.currentLevelIndex());
    addSpotlight({0, -120});

    const auto runTime = game().trackingTime.timePassed;
    if (!runTime) return;
    // With 24 of 30 coins, 6 penalties are added. More than 30 coins would make the sum smaller,
    // so it is kept from falling below zero.
    const Millis scoredTime = std::max(Millis{}, *runTime + (coinsPerLevel - coins()) * tuning::missedCoinPenalty);
    bookTime(common.currentLevel, scoredTime);
    online().gpgs.leaderBoardSubmit(common.currentLevel, scoredTime);
    clock_ = addClock(*runTime);
}

void LevelCompleteTimed::addButtons() {
    // The row stands lowest when coins will be counted, and higher when there is only a clock or
    // not even that.
    buttons_ = addButtonRow(coins() > 0 ? 130 : clock_ ? 110 : 40);
    buttons_->addButton("Menu", "goToMenu", [this] { game().navigation.go(scene::levelSelect); });

    if (game().progress.getTry(game().common.currentLevelIndex()) < tuning::timedLevelMaxAttempts) {
        buttons_->addButton("Repeat", "repeatLevel", [this] { game().navigation.go(scene::gameScene); });
    } else {
        addVideoButton();
    }

    const bool skips = cans() == 0;
    buttons_->addButton(skips ? "Skip" : "Next", skips ? "skip" : "next", [this] {
        ++game().common.currentLevel;
        game().navigation.go(scene::gameScene);
    });
    if (!skips) online().gpgs.checkAchievements();
}

void LevelCompleteTimed::addVideoButton() {
    videoOffer_ = addLabel(view(), {.position = {screen().center().x, screen().height() - 125}},
                           "Watch the video for additional attempts", 32);
    videoButton_ = buttons_->addButton("Video", "Video", [this] {
        // The offer also serves as the button's state: while it stands, the button asks for the
        // video, and once restoreAttempts() has removed it, the same button starts the level.
        if (!videoOffer_) return game().navigation.go(scene::gameScene);
        if (game().engine.system.device() == Device::desktop) return restoreAttempts();
        online().adverts().showRewardedVideo();
    });
    // The listener belongs to the timeline, so it ends when the page begins to leave.
    timeline().on<RewardedVideoEnded>([this] { restoreAttempts(); });
}

void LevelCompleteTimed::restoreAttempts() {
    game().progress.timedLevelAttempted(game().common.currentLevelIndex(), /*reset=*/true);
    videoButton_->setIcon("controls/play");
    videoButton_->setLabel("Play");
    videoOffer_.remove();
}

void LevelCompleteTimed::startTally() {
    const auto tally = view().add<Tally>({.position = screen().center()}, game(), timeline(), cans(), coins());
    timeline().listen(tally->coinMissed, [this] {
        // The two halves make 150 ms, one beat of the tally, so the digits are bright again when
        // the next coin is missed.
        if (clock_) clock_->addPenalty(tuning::missedCoinPenalty, Tally::coinTime / 2, Tally::coinTime / 2);
    });
    timeline().listen(tally->finished, [this] {
        const float middle = screen().center().y;
        // These moves take as long as the cans' own move to the middle, so everything arrives
        // together.
        if (clock_) timeline().tween(*clock_, {.time = Tally::canTime, .y = middle - 50});
        timeline().tween(*buttons_, {.time = Tally::canTime, .y = middle + 80});
        awardFullAmount();
    });
}

void LevelCompleteTimed::awardFullAmount() {
    // This runs at the end of the count and again on leaving, so one run can post the event twice.
    if (game().common.score() == fullAmount) game().post(UnlockAchievement{Achievement::fullAmount});
}

}  // namespace crag
