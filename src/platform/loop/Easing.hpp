// The curves along which a tween covers its way: each takes 0 to 0 and 1 to 1.
#pragma once

#include <cmath>

namespace crag {

using Easing = float (*)(float);

namespace easing {

inline float linear(float t) {
    return t;
}
inline float outQuad(float t) {
    return t * (2 - t);
}
inline float outExpo(float t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

/// Backs away before it starts.
inline float inBack(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// Overshoots before it ends.
inline float outBack(float t) {
    return 1 - inBack(1 - t);
}

/// Backs away before it starts, and overshoots before it ends.
inline float inOutBack(float t) {
    constexpr float overshoot = 1.70158f * 1.525f;
    const auto in = [](float u) { return u * u * ((overshoot + 1) * u - overshoot) / 2; };
    return t < 0.5f ? in(2 * t) : 1 - in(2 - 2 * t);
}

}  // namespace easing
}  // namespace crag
