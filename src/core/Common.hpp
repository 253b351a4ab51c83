#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/Placement.hpp"
#include "core/Theme.hpp"
#include "core/Tuning.hpp"

namespace crag {

enum class Mode { design, play };

/// One kind of parallax decoration.
struct Decoration {
    float ratio = 0;  ///< How many stand on 1000 units of a map's width.
    std::optional<Theme> theme;
    std::vector<std::string> types;  ///< Once for every time that a map declared it.
};

/// The state that outlasts a level visit and is shared by the level and the screens. None of it is stored.
struct Common {
    int currentLevel = 1;
    Theme currentThemeOption = Theme::grass;
    int fuelPickupCollected = 0;
    std::optional<int> coin;
    Mode playMode = Mode::design;
    std::set<int> winningStreak;

    /// The kinds of every map loaded so far, by run-time type.
    std::map<std::string, TileRecord, std::less<>> tileTypes;

    std::map<std::string, Decoration> parallaxOK{
        {"grass", {5, Theme::grass}},          {"tree", {2, Theme::grass}},
        {"bush", {3, Theme::grass}},           {"cloud", {5, Theme::grass}},
        {"deadTree", {3, Theme::desert}},      {"desertFern", {2, Theme::desert}},
        {"desertTank", {0.7f, Theme::desert}}, {"cactus", {}},
    };

    ThemeColours colours() const { return themeColours(currentThemeOption); }
    int currentLevelIndex() const { return levelIndex(currentThemeOption, currentLevel); }

    void clearPickups() {
        fuelPickupCollected = 0;
        coin = 0;
    }

    /// The run's cans, and one more for every ten coins.
    int score() const { return fuelPickupCollected + coin.value_or(0) / 10; }
};

}  // namespace crag
