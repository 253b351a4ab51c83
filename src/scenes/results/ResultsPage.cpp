/*
 * Supplies the shared frame and building blocks of the results pages. A derived page calls
 * willEnter() and willExit() of this class from its own, then adds the parts it wants to the view.
 * What is added later is drawn on top, so the backdrop has to come first and the spotlight before
 * the thing it lights.
 */
#include "scenes/results/ResultsPage.hpp"

#include "online/Online.hpp"
#include "scenes/kit/Landscape.hpp"
#include "ui/Lettering.hpp"

namespace crag {
namespace {

constexpr float cornerMargin = 20;

}  // namespace

void ResultsPage::willEnter() {
    game().navigation.returnTo = scene::levelSelect;
    online().adverts().showBanner();
}

void ResultsPage::willExit() {
    online().adverts().hideBanner();
    // Callbacks on the timeline use the page and its parts, so none may fire once the page is
    // leaving.
    timeline_.cancel();
}

void ResultsPage::bookTime(int level, Millis scoredTime) {
    const auto best = game().progress.getTime(level);
    // A level without a stored time takes any time; an equal time is not written again.
    if (!best || scoredTime < *best) game().progress.saveTime(level, scoredTime);
}

void ResultsPage::addBackdrop(Theme theme) {
    view().add<Rectangle>({.position = screen().center()}, screen().size, game().common.colours().background);
    addLandscape(view(), game(), theme);
}

void ResultsPage::addSpotlight(Vec2 fromCenter) {
    view().add<Circle>({.position = screen().center() + fromCenter}, 340,
                       RadialGradient{color::white.withAlpha(0.3f), color::white.withAlpha(0)});
}

void ResultsPage::addHeadline() {
    // Anchored at its bottom edge, a message of several lines grows upwards, away from the buttons
    // below.
    view().add<Text>({.position = screen().center() - Vec2{0, 90}, .anchor = anchor::bottom},
                     params().message.value_or("You have died!"),
                     TextStyle{font::timeBurner, 58, 0.9f * screen().width(), Align::center});
}

Ref<RunClock> ResultsPage::addClock(Millis time) {
    return view().add<RunClock>({.position = screen().center()}, time);
}

Ref<ButtonRow> ResultsPage::addButtonRow(float belowCenter) {
    return view().add<ButtonRow>({.position = screen().center() + Vec2{0, belowCenter}}, game().art);
}

void ResultsPage::addLeaderboardButton(Gpgs::Leaderboards board) {
    // Needs a connection to the game service, and is left out on iOS altogether.
    if (!online().gpgs.isConnected() || game().engine.system.device() == Device::ios) return;
    const auto button =
        view().add<Image>({.position = screen().size - Vec2::both(cornerMargin), .anchor = anchor::bottomRight},
                          game().art.picture("controls/gameServiceAchievements"));
    button->onPress([this, board] { online().gpgs.showLeaderboards(board); });
}

void ResultsPage::addCameraButton(SceneParams shareParams) {
    if (!game().settings.capturePhotos.isOn()) return;
    const auto button =
        view().add<Image>({.position = {cornerMargin, screen().height() - cornerMargin}, .anchor = anchor::bottomLeft},
                          game().art.picture("controls/camera"));
    // The parameters are captured by value because the press comes long after this call has
    // returned.
    button->onPress([this, shareParams] { game().navigation.showOverlay(scene::slideShow, shareParams, 600ms); });
}

}  // namespace crag
