#pragma once

#include <optional>

#include "platform/base/Color.hpp"
#include "platform/base/Geometry.hpp"
#include "platform/base/Time.hpp"
#include "platform/loop/Easing.hpp"

namespace crag {

/// Takes the named properties of a node to these values, from those that it has when the delay is over.
struct Tween {
    Millis time{};
    Millis delay{};
    Easing easing = easing::linear;
    std::optional<Vec2> position;
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> rotation;
    std::optional<Vec2> scale;
    std::optional<float> alpha;
    std::optional<Color> tint;
};

}  // namespace crag
