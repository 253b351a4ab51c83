// Level maps, as the Tiled editor exports them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/Placement.hpp"

namespace crag {

class Art;

/// By run-time type: the properties of each offered piece, in the order of the map.
using OfferedPieces = std::map<std::string, std::vector<Properties>>;

/// Its placements are in map coordinates: the origin is the map's top-left corner.
struct LevelMap {
    std::string name;
    Vec2 size;
    bool timed = false;
    bool mudRoof = false;
    bool nightMode = false;
    std::vector<TileRecord> tiles;    ///< Those with a run-time type, in the order of the map.
    std::vector<Placement> statics;   ///< Built once a visit.
    std::vector<Placement> dynamics;  ///< Built anew for every run.
    OfferedPieces customPieces;
};

/// Throws an Error that names the map and its fault. `art` is asked whether the sheets and pictures exist.
LevelMap readLevelMap(std::string name, std::string_view json, Art& art);

/// The maps of the resource folder, each read once.
class Maps {
public:
    Maps(std::string resources, Art& art) : resources_(std::move(resources)), art_(art) {}

    /// `name` is such as "LevelData/grass/Level_1".
    const LevelMap& get(const std::string& name);

    /// Stands in for the file of the map's name.
    void put(LevelMap map) { maps_[map.name] = std::move(map); }

private:
    std::string resources_;
    Art& art_;
    std::map<std::string, LevelMap> maps_;
};

}  // namespace crag
