/*
 * Builds the volume pop-up on the stage root when it is first needed and runs it through fade-in,
 * delay and fade-out. All three run in `fades_`, so one cancel stops whichever is under way.
 */
#include "ui/VolumeControl.hpp"

#include "platform/display/Shapes.hpp"
#include "ui/VolumeSlider.hpp"

namespace crag {
namespace {

constexpr Millis fadeTime = 500ms;
constexpr Millis hideDelay = 2s;

void addBackdrop(Group& group, const Game& game) {
    constexpr float cornerRadius = 15;
    group.add<Rectangle>({}, game.screen().size, color::black.withAlpha(0.5f));
    group.add<Rectangle>({}, Vec2{0.8f * game.screen().width(), 250}, game.common.colours().background,
                         Stroke{5, tuning::buttonBorderColor}, cornerRadius);
}

}  // namespace

void VolumeControl::displayVolume() {
    if (!volumeGroup_) createVolumeGroup();
    slider_->refresh();
    // A fade-in under way is left to finish, since its end starts the delay. Restarting it on each
    // frame of a held key would keep it from getting anywhere.
    if (fadingIn_) return;
    fades_.cancel();
    // Less than 1 means that the group is new or was caught while fading out.
    if (volumeGroup_->alpha() < 1) {
        fadingIn_ = fades_.tween(*volumeGroup_, {.time = fadeTime, .alpha = 1}, [this] { hideLater(); });
    } else {
        hideLater();
    }
}

void VolumeControl::createVolumeGroup() {
    volumeGroup_ = game_.engine.stage.root().add<Group>({.position = game_.screen().center(), .alpha = 0});
    Group& group = *volumeGroup_;
    addBackdrop(group, game_);
    SaveSettings& settings = game_.settings;
    slider_ =
        group.add<VolumeSlider>({}, settings, settings.masterVolume, "Master Volume", 0.75f * game_.screen().width(),
                                VolumeSlider::Lines{.textY = -40, .sliderY = Slider::handleSize / 2});
    group.scope().on<OptionsScreen>([this] { removeNow(); });
}

void VolumeControl::hideLater() {
    fades_.after(hideDelay, [this] { removeNow(); });
}

void VolumeControl::removeNow() {
    // Ends the delay or a fade-in first, so that no two tweens pull at the alpha.
    fades_.cancel();
    fades_.tween(*volumeGroup_, {.time = fadeTime, .alpha = 0}, [this] { volumeGroup_.remove(); });
}

}  // namespace crag
