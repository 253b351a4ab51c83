#pragma once

#include <optional>
#include <string>

namespace crag {

class Level;

/// The level's title, and during a run the clock, the gauges and the countdown messages.
void addHud(Level& level, const std::optional<std::string>& levelTitle);

}  // namespace crag
