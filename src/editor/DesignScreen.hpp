#pragma once

#include "editor/UserPieces.hpp"

namespace crag {

/// Shows the palette in the `controls` layer, and the placed pieces in `custom`. Emptying both ends design mode.
void addDesignScreen(Level& level, UserPieces& pieces);

}  // namespace crag
