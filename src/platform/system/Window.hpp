#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Geometry.hpp"

namespace crag {

class Engine;
class Gpu;

/// The game's window on the desktop. It can be resized, and then letterboxes the same content.
class Window {
public:
    /// Without a wish it takes most of the display. Throws an Error where there is no display or no GL back end.
    explicit Window(const std::string& title, std::optional<Vec2> wishedPixels = {});

    /// The size of what can be drawn on, which on a high-DPI display is more than the window's own.
    Vec2 pixels() const;

    /// Plays the game in real time until the window is closed or the game asks to quit.
    void run(Engine& engine);

private:
    std::shared_ptr<Gpu> gpu_;
};

}  // namespace crag
