// Compiles level sources into maps. assets/levels/README.md describes the form.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace crag::levelsource {

/// The map's JSON. A fault is thrown as a std::runtime_error that begins with "`name`:LINE: ".
std::string compileLevel(std::string_view source, std::string_view name = "level");

struct LevelFile {
    std::filesystem::path source;
    std::string name;  ///< Of the source, such as "levels/grass/1.level".
    std::string map;   ///< Such as "LevelData/grass/Level_1".

    std::string compile() const;
};

/// Every level source of the asset folder, ordered by name.
std::vector<LevelFile> levelFiles(const std::filesystem::path& assets);

}  // namespace crag::levelsource
