#pragma once

#include "platform/base/Geometry.hpp"

namespace crag {

/// The content area, in which everything is laid out, and the pixels that show it. It is fixed at start-up.
struct Screen {
    Vec2 size;    ///< In content units.
    Vec2 pixels;  ///< At start-up; a resized window letterboxes the same content.
    bool usesTwins = false;

    float width() const { return size.x; }
    float height() const { return size.y; }
    Vec2 center() const { return size / 2; }
};

}  // namespace crag
