#pragma once

#include <string>

#include "core/Game.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/Text.hpp"

namespace crag {

/// The dark, rounded plate with a border on which every button and bar is drawn.
Ref<Rectangle> addPlate(Group& parent, const Pose& pose, Vec2 size, Color fill = color::black.withAlpha(0.2f));

/// The game's one square button: a plate, an icon and perhaps a label below. It acts through `onPress`.
class SquareButton final : public Group {
public:
    struct Look {
        std::string icon;  ///< Such as "controls/play".
        std::string label;
        Vec2 iconSize = Vec2::both(0.8f * tuning::buttonSize);
        float iconRotation = 0;
        Color fill = color::black.withAlpha(0.2f);
    };

    /// The middle of a button in a corner of the screen is this far from both edges.
    static constexpr float cornerInset = tuning::buttonSize / 2 + 20;

    SquareButton(Stage& stage, Art& art, const Look& look);

    void setIcon(std::string_view icon) { icon_->setPicture(art_.picture(icon)); }
    void setLabel(std::string label) { label_->setText(std::move(label)); }

private:
    Art& art_;
    Ref<Image> icon_;
    Ref<Text> label_;
};

/// At the top left, with an arrow that points left.
Ref<SquareButton> addBackButton(Group& parent, Art& art, Scope::Action action);

}  // namespace crag
