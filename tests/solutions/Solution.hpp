// The play scripts in this folder, one for each level.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "support/Course.hpp"

namespace crag {

inline constexpr int lastLevel = 2 * levelsPerTheme;

/// The levels whose maps have been made so far. Each of them must come with its solution.
inline std::vector<int> shippedLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= lastLevel; ++level) {
        const auto theme = level <= levelsPerTheme ? "grass" : "desert";
        const auto map = fmt::format(CRAG_PROJECT_DIR "/resources/LevelData/{}/Level_{}.json", theme, level);
        if (std::ifstream(map)) levels.push_back(level);
    }
    return levels;
}

/// The lines that follow the one which opens the level. That one stays as an empty line, so that numbers hold.
inline std::vector<std::string> solutionOf(int level) {
    std::ifstream file(fmt::format(CRAG_PROJECT_DIR "/tests/solutions/level_{:02}.play", level));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    EXPECT_EQ(std::ranges::count(lines, fmt::format("level {}", level)), 1) << "no solution opens level " << level;
    std::ranges::replace(lines, fmt::format("level {}", level), "");
    return lines;
}

inline void play(TestGame& game, const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    game.script(script);
}

}  // namespace crag
