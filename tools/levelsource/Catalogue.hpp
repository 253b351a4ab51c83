// What is fixed about each map of the game, whatever its course: size, flags and the first tilesets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levelsource/Kind.hpp"

namespace crag::levelsource {

struct Tileset {
    std::string name;
    std::vector<std::optional<Kind>> tiles;  ///< By id; ids may skip.
};

struct CatalogueRow {
    Theme theme = Theme::grass;
    std::optional<Size> cells;  ///< A map outside the catalogue is as large as its grid.
    Properties properties;
    std::vector<Tileset> tilesets;
    std::string tiledVersion = "0.18.1";
    std::optional<int> nextObjectId;
    Properties staticLayerProperties;
    Properties dynamicLayerProperties;
    std::string resourceRoot = "../../";  ///< As seen from the map's folder.
};

/// By the name that a source gives after `level`: "1" to "41", "chained" and "fallback".
const std::map<std::string, CatalogueRow>& catalogue();

}  // namespace crag::levelsource
