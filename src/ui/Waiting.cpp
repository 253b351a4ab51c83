/*
 * Keeps at most one overlay on the stage root and moves it from busy text to notice to closed. The
 * time-out and the closing fade live in `closing_`, and `isClosing_` is true from the moment a
 * close is asked for. Both `wait` and `update` cancel that scope first, so an earlier close cannot
 * take away what they show.
 */
#include "ui/Waiting.hpp"

#include <utility>

#include "core/FontNames.hpp"
#include "ui/SpinningCoin.hpp"
#include "ui/SquareButton.hpp"

namespace crag {
namespace {

constexpr Millis fadeTime = 400ms;
constexpr Millis noticeTime = 3s;
constexpr Millis buttonlessTime = 10s;

/// A service may answer at any length, so a line that is too wide for the screen is shrunk to fit.
void fitAcross(Node& line, const Screen& screen) {
    // The 1 keeps short lines from being enlarged. On a screen 1000 wide, a line of 1900 gets the
    // scale 950 / 1900 = 0.5.
    line.setScale(Vec2::both(std::min(1.0f, 0.95f * screen.width() / line.width())));
}

}  // namespace

Waiting::Waiting(Game& game) : game_(game), scope_(game.engine.loop) {}

Waiting::~Waiting() {
    overlay_.remove();
}

void Waiting::wait(std::string text) {
    closing_.cancel();
    isClosing_ = false;
    overlay_.remove();

    overlay_ = game_.engine.stage.root().add<Group>({.position = game_.screen().center(), .alpha = 0});
    overlay_->add<Rectangle>({}, game_.screen().size, color::black.withAlpha(0.8f))->makeTouchable();
    overlay_->makeTouchable();
    overlay_->blockInput();
    fadeIn_ = overlay_->tween({.time = fadeTime, .alpha = 1});

    text_ = overlay_->add<Text>({.position = {0, -70}}, std::move(text), TextStyle{font::timeBurner, 48});
    coin_ = addSpinningCoin(*overlay_, game_.art, {0, 50});
}

void Waiting::update(Notice notice) {
    if (!overlay_) wait();
    closing_.cancel();
    // If a close had begun, the overlay may be partly faded, so it is brought back to full alpha.
    if (std::exchange(isClosing_, false)) fadeIn_ = overlay_->tween({.time = fadeTime, .alpha = 1});

    text_->setText(std::move(notice.text));
    fitAcross(*text_, game_.screen());
    showError(notice.errorMessage);
    // An error line from an earlier notice stays when the new one has none, so the place depends
    // on `error_` and not on the message.
    if (!notice.noButton) showButton(error_ ? 90 : 50, notice.callBack);
    closing_.after(notice.noButton ? buttonlessTime : noticeTime,
                   [this, callBack = std::move(notice.callBack)] { removeWait(callBack); });
}

void Waiting::removeWait(Scope::Action callback) {
    // There is nothing left to close here, or a close is already on its way. That one goes on
    // undisturbed with its own callback.
    if (!overlay_ || isClosing_) {
        if (callback) scope_.nextFrame(std::move(callback));
        return;
    }
    isClosing_ = true;
    closing_.cancel();
    closing_.nextFrame([this, callback = std::move(callback)] {
        // A fade-in may still be running if the overlay was opened a moment ago, and it would work
        // against the fade-out.
        fadeIn_.cancel();
        closing_.tween(*overlay_, {.time = fadeTime, .alpha = 0}, [this, callback] {
            overlay_.remove();
            if (callback) callback();
        });
    });
}

void Waiting::showError(const std::optional<std::string>& message) {
    if (!message) return;
    error_.remove();
    error_ = overlay_->add<Text>({.position = {0, -10}}, *message, TextStyle{font::timeBurner, 24});
    fitAcross(*error_, game_.screen());
}

void Waiting::showButton(float y, const Scope::Action& callBack) {
    // The button takes the place of the coin, and of the button from an earlier notice.
    coin_.remove();
    button_.remove();
    const SquareButton::Look look{
        .icon = "controls/tick", .label = "OK", .iconSize = {75, 60}, .fill = color::white.withAlpha(0.2f)};
    button_ = overlay_->add<SquareButton>({.position = {0, y}}, game_.art, look);
    button_->onPress([this, callBack] {
        if (!isClosing_) removeWait(callBack);
    });
}

}  // namespace crag
