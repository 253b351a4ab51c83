// The game's four fonts. Game says which file serves each.
#pragma once

#include <string_view>

namespace crag::font {

inline constexpr std::string_view timeBurner = "TimeBurner-Bold";
inline constexpr std::string_view digital = "DSEG7ClassicMini-Bold";
inline constexpr std::string_view eraser = "Eraser-Regular";
inline constexpr std::string_view system = "System-Bold";

}  // namespace crag::font
