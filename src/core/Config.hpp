// The content area that a screen gets.
#pragma once

#include <string_view>

#include "platform/system/Screen.hpp"

namespace crag {

/// It has the shape of the screen, and measures at least 1200 by 800.
Screen contentScreen(Vec2 landscapePixels, std::string_view model = {});

/// Whether this model of device takes the "@2x" pictures at a lower content scale than the others.
bool forcesTwins(std::string_view model);

}  // namespace crag
