#pragma once

#include "core/Game.hpp"

namespace crag {

/// The countdown before a timed level's run: a light a second. Its timer carries the given tag.
Ref<Group> addTrafficLights(Game& game, Group& parent, Scope& tag);

}  // namespace crag
