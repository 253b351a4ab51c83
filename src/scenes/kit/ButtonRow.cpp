/*
 * Keeps the row centred by shifting the earlier buttons left as each new one joins on the right.
 */
#include "scenes/kit/ButtonRow.hpp"

namespace crag {

Ref<SquareButton> ButtonRow::addButton(std::string label, const std::string& icon, Scope::Action action) {
    return addButton({.icon = "controls/" + icon, .label = std::move(label)}, std::move(action));
}

Ref<SquareButton> ButtonRow::addButton(const SquareButton::Look& look, Scope::Action action) {
    const float halfStep = spacing_ / 2;
    // With a spacing of 150, two buttons stand at -75 and 75; a third makes it -150, 0 and 150.
    for (const auto& earlier : children()) earlier->setX(earlier->x() - halfStep);

    const auto button = add<SquareButton>({.position = {halfStep * children().size(), 0}}, art_, look);
    button->onPress(std::move(action));
    return button;
}

}  // namespace crag
