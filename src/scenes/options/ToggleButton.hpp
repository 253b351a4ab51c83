#pragma once

#include <string>

#include "core/SaveSettings.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/Text.hpp"

namespace crag {

/// Switches one setting on and off, and stores every change.
class ToggleButton final : public Group {
public:
    ToggleButton(Stage& stage, SaveSettings& settings, Toggle& setting, std::string label, float width);

private:
    void refresh();

    const Toggle& setting_;
    std::string label_;
    Ref<Rectangle> plate_;
    Ref<Text> text_;
};

}  // namespace crag
