#pragma once

namespace crag {

class Level;

/// The play/stop and clear/restart buttons at the top right of a plain level.
void addModeButtons(Level& level);

}  // namespace crag
