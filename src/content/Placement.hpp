// The kinds of thing that a level holds, and the records from which they are built.
#pragma once

#include <optional>
#include <string>

#include "content/Properties.hpp"
#include "platform/base/Geometry.hpp"

namespace crag {

/// One kind of tile.
struct TileRecord {
    std::string type;  ///< The run-time type: `imageName`, else `frameIndex`, else `fileName`, else `type`.
    Vec2 size;
    Properties properties;

    /// The name of its builder.
    std::string category() const { return properties.text("category", ""); }
};

/// One thing to build.
struct Placement {
    std::string category;
    std::string type;
    Vec2 position;  ///< The corner that is bottom-left as seen on screen, mirrored or not.
    float rotation = 0;
    bool mirrored = false;
    std::string layer = "static";
    std::optional<float> width;
    std::optional<float> height;
    Properties properties;
    bool activityLayer = false;  ///< The player placed it.
};

/// A piece that the player has placed in design mode.
struct PlacedPiece {
    std::string id;  ///< Unique within a level visit, and meaningless after it.
    std::string category;
    std::string type;
    int rank = 0;  ///< Of the inventory entry that it came from, counted from 1.
    Vec2 position;
    float rotation = 0;
    bool mirrored = false;
    Properties properties;

    Placement placement() const {
        return {.category = category,
                .type = type,
                .position = position,
                .rotation = rotation,
                .mirrored = mirrored,
                .layer = "dynamic",
                .properties = properties,
                .activityLayer = true};
    }

    bool operator==(const PlacedPiece&) const = default;
};

}  // namespace crag
