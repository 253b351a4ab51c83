// The kinds of tile from which maps are made.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace crag::levelsource {

/// The side of a grid cell, in content units.
constexpr int cellSize = 100;

enum class Theme { grass, desert };

using Properties = std::map<std::string, std::string>;

struct Size {
    int width = 0;
    int height = 0;
};

/// Where the picture that Tiled shows for a kind comes from.
struct Preview {
    std::string image;       ///< Such as "special/special". Unless it is `whole`, the image of the sheet of that name.
    std::string frame = {};  ///< The sheet's first when empty.
    bool whole = false;
};

struct Kind {
    std::string name;  ///< As a level source writes it.
    Size size;
    Properties properties;
    Preview preview;
    Size footprint = size;           ///< What it covers in the game.
    std::vector<std::string> parts;  ///< The names of the kinds that a composite builds.

    const std::string& category() const { return properties.at("category"); }

    /// A variant with these properties added or replaced.
    Kind with(const Properties& changes) const;
    Kind without(const std::vector<std::string>& keys) const;

    /// Relative to the resource folder. Tiled takes a tile's size from its picture, so a cut frame has exactly that.
    std::string previewFile() const;
};

/// A generic tile that shows a frame of a sheet.
Kind sheetTile(const std::string& sheet, const std::string& frame, Size size);

/// Pickups, mechanisms, weapons and the player's pieces: all that is named alike in both themes.
const std::vector<Kind>& objectKinds();
const Kind& objectKind(const std::string& name);

/// Ground cells, and the scenery that stands on them.
std::vector<Kind> groundKinds(Theme theme);

/// What the parallax bands show.
std::vector<Kind> decorationKinds(Theme theme);

}  // namespace crag::levelsource
