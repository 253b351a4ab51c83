#pragma once

#include "platform/display/Paint.hpp"

namespace crag {

/// The light that a fire or a blast casts. It is drawn with additive blending.
inline constexpr RadialGradient fireGlow{Color::bytes(244, 164, 66), color::black, 0.125f, 0.5f};
inline constexpr float fireGlowRadius = 400;
inline constexpr float fireGlowAlpha = 0.7f;

}  // namespace crag
