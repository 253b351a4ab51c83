#pragma once

#include "platform/display/Group.hpp"

namespace crag {

class Game;

/// Covers the whole game and takes every touch. The back key calls `onBack`, and reaches nothing beneath.
Ref<Group> addPanel(Group& parent, Game& game, Color colour, Scope::Action onBack);

}  // namespace crag
