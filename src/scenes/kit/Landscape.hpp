#pragma once

#include "core/Theme.hpp"

namespace crag {

class Game;
class Group;

/// A faint strip of the theme's ground along the bottom of the screen, with a few of its plants.
void addLandscape(Group& parent, Game& game, Theme theme);

}  // namespace crag
