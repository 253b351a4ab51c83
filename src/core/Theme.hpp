// The two themes, and how level numbers run across them.
#pragma once

#include <array>
#include <string_view>

#include "platform/base/Color.hpp"

namespace crag {

/// The values are the indexes under which a theme is stored.
enum class Theme { grass = 1, desert = 2 };

inline constexpr std::array themeOptions{Theme::grass, Theme::desert};
inline constexpr int levelsPerTheme = 20;

constexpr std::string_view nameOf(Theme theme) {
    return theme == Theme::grass ? "grass" : "desert";
}

/// A level's number counts across the themes; its index counts from 1 within its own.
constexpr int levelNumber(Theme theme, int index) {
    return index + levelsPerTheme * (static_cast<int>(theme) - 1);
}
constexpr int levelIndex(Theme theme, int number) {
    return number - levelNumber(theme, 0);
}
constexpr Theme themeOfLevel(int number) {
    return number <= levelsPerTheme ? Theme::grass : Theme::desert;
}

struct ThemeColours {
    Color background;
    Color parallaxColor1;
    Color parallaxColor2;
};

constexpr ThemeColours themeColours(Theme theme) {
    if (theme == Theme::grass) return {{0.2f, 0.6f, 1}, {0.77f, 0.87f, 0.36f}, {0.44f, 0.63f, 0.14f}};
    return {{0.3f, 0.29f, 0.31f}, {0.96f, 0.94f, 0.87f}, {0.74f, 0.5f, 0.09f}};
}

}  // namespace crag
