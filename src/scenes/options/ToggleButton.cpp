#include "scenes/options/ToggleButton.hpp"

#include <algorithm>

#include "ui/Lettering.hpp"
#include "ui/SquareButton.hpp"

namespace crag {

ToggleButton::ToggleButton(Stage& stage, SaveSettings& settings, Toggle& setting, std::string label, float width)
    : Group(stage),
      setting_(setting),
      label_(std::move(label)),
      plate_(addPlate(*this, {}, {width, tuning::buttonSize})),
      text_(addLabel(*this, {}, "", 36)) {
    refresh();
    onPress([this, &settings, &setting] {
        setting.flip();
        settings.updateSettings();
        refresh();
    });
}

void ToggleButton::refresh() {
    const Color color = setting_.isOn() ? color::green : Color{1, 0.4f, 0};
    plate_->setStroke({3, color});
    text_->setTint(color);

    // Two toggles side by side on a narrow screen have less room than their words need; the words keep off the border,
    // and keep their size when the value changes.
    constexpr float margin = 24;
    const float room = plate_->width() - 2 * margin;
    text_->setText(label_ + " off");
    const float longer = text_->width();
    text_->setText(label_ + " " + setting_.text);
    text_->setScale(Vec2::both(std::min(1.0f, room / std::max(longer, text_->width()))));
}

}  // namespace crag
