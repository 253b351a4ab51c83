/*
 * Builds the plate and the square button from the parts that `Look` describes. The icon is always
 * made, but the label only if it has text.
 */
#include "ui/SquareButton.hpp"

#include "core/FontNames.hpp"

namespace crag {

Ref<Rectangle> addPlate(Group& parent, const Pose& pose, Vec2 size, Color fill) {
    constexpr float cornerRadius = 8;
    return parent.add<Rectangle>(pose, size, fill, Stroke{3, tuning::buttonBorderColor}, cornerRadius);
}

SquareButton::SquareButton(Stage& stage, Art& art, const Look& look) : Group(stage), art_(art) {
    addPlate(*this, {}, Vec2::both(tuning::buttonSize), look.fill);
    icon_ = add<Image>({.rotation = look.iconRotation, .size = look.iconSize}, art.picture(look.icon));
    // Without a label `label_` stays empty, so `setLabel` is only for buttons that were made with
    // one.
    if (!look.label.empty()) label_ = add<Text>({.position = {0, 85}}, look.label, TextStyle{font::timeBurner, 32});
}

Ref<SquareButton> addBackButton(Group& parent, Art& art, Scope::Action action) {
    // The icon points up, and the turn by -90 makes it point left.
    const auto button = parent.add<SquareButton>({.position = Vec2::both(SquareButton::cornerInset)}, art,
                                                 SquareButton::Look{.icon = "controls/up", .iconRotation = -90});
    button->onPress(std::move(action));
    return button;
}

}  // namespace crag
