/*
 * Shows a banner and a timed video panel in place of adverts, drawn in a layer of their own.
 * Nothing is shown until `start` has made that layer, and its listener hears of the start and of a
 * rewarded video that ran to its end. Both kinds of video share playVideo, which shows one at a
 * time.
 */
#include "online/panels/AdvertPanels.hpp"

#include "online/panels/Panel.hpp"
#include "ui/Lettering.hpp"
#include "ui/SquareButton.hpp"

namespace crag {
namespace {

constexpr Color panelColour{0.11f, 0.12f, 0.15f};
constexpr Color faintInk = Color::grey(0.7f);
constexpr Vec2 bannerSize{480, 50};
constexpr Vec2 barSize{600, 14};

}  // namespace

AdvertPanels::AdvertPanels(Game& game) : game_(game), outbox_(game.engine.loop) {}

void AdvertPanels::start(const std::string&, Listener listener) {
    listener_ = std::move(listener);
    layer_ = game_.engine.stage.root().add<Group>({});
    outbox_.send(listener_, Report::started);
}

void AdvertPanels::showBanner() {
    if (!layer_ || banner_) return;
    banner_ = layer_->add<Group>({.position = {game_.screen().center().x, game_.screen().height() - bannerSize.y / 2}});
    banner_->add<Rectangle>({}, bannerSize, panelColour);
    addLabel(*banner_, {.tint = faintInk}, "Advertising space", 24);
    banner_->blockInput();
    // Keeps the banner under a video panel that is already open in the same layer.
    banner_->toBack();
}

void AdvertPanels::showInterstitial() {
    playVideo("The game goes on in a moment.", [] {});
}

void AdvertPanels::showRewardedVideo() {
    // The report hangs on the end of the bar's tween; the close button runs `close` alone, so
    // leaving early earns no reward.
    playVideo("Watch to the end for your reward.", [this] { outbox_.send(listener_, Report::rewardedVideoFinished); });
}

void AdvertPanels::playVideo(std::string caption, Scope::Action finished) {
    if (!layer_ || video_) return;
    const auto close = [this] { video_.remove(); };
    const Vec2 centre = game_.screen().center();
    video_ = addPanel(*layer_, game_, panelColour, close);
    addLabel(*video_, {.position = centre + Vec2{0, -90}}, "Advertising space", 72);
    addLabel(*video_, {.position = centre + Vec2{0, -10}, .tint = faintInk}, std::move(caption), 32);

    constexpr float inset = SquareButton::cornerInset;
    const SquareButton::Look look{.icon = "controls/cross", .label = "Close", .iconSize = {75, 60}};
    video_->add<SquareButton>({.position = {game_.screen().width() - inset, inset}}, game_.art, look)->onPress(close);

    const Pose barPose{.position = centre + Vec2{-barSize.x / 2, 70}, .anchor = anchor::left};
    video_->add<Rectangle>(barPose, barSize, color::white.withAlpha(0.2f));
    const auto played = video_->add<Rectangle>(barPose, barSize, tuning::buttonBorderColor);
    // Starts with no width and, being anchored at the left, grows to the right until the 5 s are
    // over.
    played->setScale({0, 1});
    played->tween({.time = videoLength, .scale = Vec2{1, 1}}, [close, finished = std::move(finished)] {
        close();
        finished();
    });
}

}  // namespace crag
