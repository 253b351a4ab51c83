// A map while it is being put together: its things name their kinds, which have no numbers yet.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "levelsource/Catalogue.hpp"

namespace crag::levelsource {

struct Object {
    std::string kind;
    double x = 0;  ///< Of its bottom-left corner, like y.
    double y = 0;
    bool mirrored = false;
    bool loose = false;  ///< A generic tile that falls once the run starts.
    double rotation = 0;
    std::optional<double> width;  ///< Its kind's, unless given.
    std::optional<double> height;
    Properties properties;
    /// The game draws distant scenery behind the course, which it would cover in the editor.
    bool shownInEditor = true;
};

struct Draft {
    CatalogueRow row;
    std::map<std::string, Kind> kinds;  ///< All that it may use, by name.
    std::map<int, std::string> pinned;  ///< The kinds whose tile number the source dictates.
    Size cells;
    std::vector<std::string> grid;  ///< A kind or nothing for each cell, row by row.
    std::vector<Object> objects;    ///< Back to front.
    std::vector<Object> offers;
};

/// The map as JSON, with a line for each tile, row and object.
std::string toJson(const Draft& draft);

}  // namespace crag::levelsource
