#pragma once

#include <string>

#include "core/SaveSettings.hpp"
#include "platform/display/Text.hpp"
#include "platform/widget/Slider.hpp"

namespace crag {

/// A label and a percentage above a slider. It is bound to one volume setting, and stores every change.
class VolumeSlider final : public Group {
public:
    /// The middles of its two lines.
    struct Lines {
        float textY;
        float sliderY;
    };

    VolumeSlider(Stage& stage, SaveSettings& settings, int& volume, std::string label, float width,
                 Lines lines = {-30, 20});

    /// Follows a change that was made elsewhere.
    void refresh();

private:
    const int& volume_;
    Ref<Text> percentage_;
    Ref<Slider> slider_;
};

}  // namespace crag
