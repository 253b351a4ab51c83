// Turns what happens to a window into the game's input.
#pragma once

#include "platform/base/Geometry.hpp"

namespace crag {

class Gpu;
class Stage;

/// Empties the queue of events. `view` takes content coordinates to pixels. False once the window has been closed.
bool forwardEvents(const Gpu& gpu, const Transform& view, Stage& stage);

}  // namespace crag
