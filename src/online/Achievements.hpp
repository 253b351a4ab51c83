// What the achievements are called in the configuration, and those that follow from the stored progress.
#pragma once

#include <string_view>

#include "core/Events.hpp"

namespace crag {

class Game;

std::string_view roleOf(Achievement achievement);

/// Posts all that hold after a won run of the current level, also those that were posted before.
void postProgressAchievements(Game& game);

}  // namespace crag
