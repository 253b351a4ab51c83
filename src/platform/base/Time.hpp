// Game time: it advances in fixed steps, and every clock in the game reads it.
#pragma once

#include <chrono>

namespace crag {

using namespace std::chrono_literals;

using Millis = std::chrono::duration<double, std::milli>;

inline constexpr int framesPerSecond = 60;
inline constexpr Millis frameTime{1000.0 / framesPerSecond};

}  // namespace crag
