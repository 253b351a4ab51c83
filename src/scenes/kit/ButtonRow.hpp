#pragma once

#include <string>

#include "ui/SquareButton.hpp"

namespace crag {

/// Labelled square buttons side by side, centred on the row's position however many there are.
class ButtonRow final : public Group {
public:
    ButtonRow(Stage& stage, Art& art, float spacing = 150) : Group(stage), art_(art), spacing_(spacing) {}

    /// The icon is one of the pictures in images/controls.
    Ref<SquareButton> addButton(std::string label, const std::string& icon, Scope::Action action);
    Ref<SquareButton> addButton(const SquareButton::Look& look, Scope::Action action);

private:
    Art& art_;
    float spacing_;
};

}  // namespace crag
