/*
 * Ties a slider and a percentage to an integer owned by the caller. Both `settings` and `volume`
 * are held by reference and must outlive the slider.
 */
#include "ui/VolumeSlider.hpp"

#include "core/FontNames.hpp"

namespace crag {

VolumeSlider::VolumeSlider(Stage& stage, SaveSettings& settings, int& volume, std::string label, float width,
                           Lines lines)
    : Group(stage), volume_(volume) {
    constexpr TextStyle style{font::timeBurner, 36};
    percentage_ = add<Text>({.position = {width / 2 + 10, lines.textY}, .anchor = anchor::right}, "", style);
    add<Text>({.position = {-width / 2, lines.textY}, .anchor = anchor::left}, std::move(label), style);
    // `sliderY` is the middle of the slider, so half the handle is taken off to get its position.
    slider_ = add<Slider>({.position = {-width / 2, lines.sliderY - Slider::handleSize / 2}}, width, volume);
    refresh();
    scope().listen(slider_->changed, [this, &settings, &volume](int value) {
        volume = value;
        settings.updateSettings();
        // `volume_` refers to the same integer, so this already shows the new value.
        refresh();
    });
}

void VolumeSlider::refresh() {
    slider_->setValue(volume_);
    percentage_->setText(std::to_string(volume_) + "%");
}

}  // namespace crag
