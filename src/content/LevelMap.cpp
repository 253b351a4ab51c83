/*
 * Turns the JSON of a Tiled map into tile kinds and placements, and keeps each finished map by
 * name. Reader takes the header first, then the tilesets, then the layers, since the grid needs
 * the map's dimensions and every cell or object looks up its tile by number. Grid cells and
 * objects both end as placements, sorted into statics and dynamics, while offered pieces keep only
 * their properties. The nested within() calls tell where in the map a fault lies. A map is handed
 * out only after checkContents() has accepted it.
 */
#include "content/LevelMap.hpp"

#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/MapCheck.hpp"
#include "content/MapFields.hpp"
#include "platform/base/Error.hpp"

namespace crag {
namespace {

using namespace mapFields;
using nlohmann::json;

constexpr float blockSize = 100;
constexpr std::uint32_t mostCells = 500;  // Along either side.
// Far below the lowest flip bit, 1,073,741,824, so a larger gid must carry a flag.
constexpr std::uint32_t largestPlainGid = 9'999'999;
// The two highest bits, where Tiled notes horizontal and vertical flips.
constexpr std::uint32_t flipFlags = 0xC000'0000;

TileRecord readTile(const json& tile) {
    const auto length = [&](const char* key, const char* asTiledSaves) {
        // The plain key wins if present. If both are missing, the plain one is asked for, so the
        // fault is about that key.
        return number(tile, !tile.contains(key) && tile.contains(asTiledSaves) ? asTiledSaves : key, 1, longest);
    };
    TileRecord record{.size = {length("width", "imagewidth"), length("height", "imageheight")},
                      .properties = properties(tile)};
    // The last key present wins: "fileName" "crates" with "frameIndex" "crate2" gives the type
    // "crate2". With none of them the type stays empty.
    for (const char* key : {"type", "fileName", "frameIndex", "imageName"}) {
        record.type = record.properties.text(key, record.type);
    }
    return record;
}

/// A property that is named like a field of the placement replaces that field.
void applyProperties(Placement& placement) {
    const Properties& keys = placement.properties;
    const auto signedNumber = [&](const char* key) { return number(keys, key, -longest, longest); };
    placement.category = keys.text("category", placement.category);
    placement.type = keys.text("type", placement.type);
    placement.layer = keys.text("layer", placement.layer);
    placement.position.x = signedNumber("x").value_or(placement.position.x);
    placement.position.y = signedNumber("y").value_or(placement.position.y);
    placement.rotation = signedNumber("rotation").value_or(placement.rotation);
    // Only the sign counts: -0.5 mirrors, and 0.5 undoes a flip that came with the gid.
    if (const auto xScale = signedNumber("xScale")) placement.mirrored = *xScale < 0;
    if (const auto width = number(keys, "width", 1, longest)) placement.width = width;
    if (const auto height = number(keys, "height", 1, longest)) placement.height = height;
}

class Reader {
public:
    explicit Reader(LevelMap& map) : map_(map) {}

    void read(const json& document) {
        readHeader(document);
        for (const json& tileset : list(document, "tilesets")) within("a tileset", [&] { readTileset(tileset); });
        for (const json& layer : list(document, "layers")) {
            // Layers without a name are passed over, as are those whose name readLayer() does not
            // know.
            if (!layer.contains("name") || !layer["name"].is_string()) continue;
            const std::string name = layer["name"];
            within(name, [&] { readLayer(name, layer); });
        }
    }

private:
    void readHeader(const json& document) {
        columns_ = wholeNumber(document, "width", 1, mostCells);
        rows_ = wholeNumber(document, "height", 1, mostCells);
        // Dividing the limit by the number of columns keeps the whole width, not just one tile's,
        // within `longest`. The columns are at least 1, so the division is sound.
        map_.size = {columns_ * number(document, "tilewidth", 1, longest / columns_),
                     rows_ * number(document, "tileheight", 1, longest / rows_)};
        const Properties flags = properties(document);
        // The mere presence of a flag counts, whatever its value.
        map_.timed = flags.has("timed");
        map_.mudRoof = flags.has("mudRoof");
        map_.nightMode = flags.has("nightMode");
    }

    void readTileset(const json& tileset) {
        const auto first = wholeNumber(tileset, "firstgid", 1, largestPlainGid);
        for (const json& tile : list(tileset, "tiles")) {
            // Ids count within their tileset: with a first gid of 101, the tile with id 4 is
            // number 105 in the map.
            const auto tileNumber = first + wholeNumber(tile, "id", 0, largestPlainGid);
            within(fmt::format("tile {}", tileNumber), [&] {
                const auto [entry, isNew] = tiles_.emplace(tileNumber, readTile(tile));
                // Two tilesets with overlapping ranges end up here, since emplace() leaves the
                // first entry as it was.
                if (!isNew) throw Error("its number is taken");
                // A tile without a type can still be found by its number, but is not listed among
                // the map's kinds.
                if (!entry->second.type.empty()) map_.tiles.push_back(entry->second);
            });
        }
    }

    void readLayer(const std::string& name, const json& layer) {
        const auto eachObject = [&](const auto& take) {
            // Counted from 1, for the error text only.
            int count = 0;
            for (const json& object : list(layer, "objects")) {
                within(fmt::format("object {}", ++count), [&] { take(object); });
            }
        };
        if (name == "Platforms") {
            readGrid(list(layer, "data"));
        } else if (name == "Objects_NoGravity") {
            eachObject([&](const json& object) { map_.statics.push_back(readObject(object, "static")); });
        } else if (name == "Objects_Gravity") {
            eachObject([&](const json& object) { map_.dynamics.push_back(readObject(object, "dynamic")); });
        } else if (name == "Objects_ActivityLayer") {
            eachObject(
                [&](const json& object) { map_.customPieces[tileOf(object).type].push_back(properties(object)); });
        }
    }

    void readGrid(const json& cells) {
        // With the count right, every index below falls on a column and row of the map.
        if (cells.size() != columns_ * rows_) {
            throw Error(fmt::format("the grid has {} cells instead of {} x {}", cells.size(), columns_, rows_));
        }
        for (std::uint32_t index = 0; index < cells.size(); ++index) {
            // Zero is an empty cell. Anything else, even a value that is no number, goes on to
            // gid().
            if (cells[index].is_number() && cells[index] == 0) continue;
            const auto column = index % columns_;
            const auto row = index / columns_;
            within(fmt::format("column {}, row {}", column + 1, row + 1), [&] {
                // A cell's position is its bottom left corner, hence row + 1. In a map of 20
                // columns, index 45 is column 5, row 2 counted from 0, and lands at 500, 300.
                placeCell(tile(gid(cells[index])), {column * blockSize, (row + 1) * blockSize});
            });
        }
    }

    void placeCell(const TileRecord& kind, Vec2 position) {
        // The vehicle is the one grid piece that must be built anew for every run.
        const bool isVehicle = kind.type == "player";
        (isVehicle ? map_.dynamics : map_.statics)
            .push_back({.category = kind.category(),
                        .type = kind.type,
                        .position = position,
                        .layer = isVehicle ? "dynamic" : "static"});
    }

    Placement readObject(const json& object, const char* layer) const {
        // Must come first: it throws for an object without a gid, and the gid is read again below
        // without a check.
        const TileRecord& kind = tileOf(object);
        const auto signedNumber = [&](const char* key) { return number(object, key, -longest, longest); };
        Placement placement{.category = kind.category(),
                            .type = kind.type,
                            .position = {signedNumber("x"), signedNumber("y")},
                            .rotation = object.contains("rotation") ? signedNumber("rotation") : 0,
                            .mirrored = gid(object["gid"]) > largestPlainGid,
                            .layer = layer,
                            .properties = properties(object)};
        // Other kinds leave the width unset even if the object has one, unless a property sets it
        // in applyProperties().
        if (kind.type == "bridge" || kind.properties.isTrue("recordWidth")) {
            placement.width = number(object, "width", 1, longest);
        }
        if (kind.properties.isTrue("recordHeight")) placement.height = number(object, "height", 1, longest);
        // Last, so that the object's properties win over its fields and its tile's values.
        applyProperties(placement);
        return placement;
    }

    const TileRecord& tileOf(const json& object) const {
        if (!object.contains("gid")) throw Error("it is no tile object");
        // The flip bits go before the lookup: 0x80000005 is tile 5, mirrored.
        return tile(gid(object["gid"]) & ~flipFlags);
    }

    const TileRecord& tile(std::uint32_t tileNumber) const {
        const auto found = tiles_.find(tileNumber);
        if (found == tiles_.end()) throw Error(fmt::format("there is no tile {}", tileNumber));
        return found->second;
    }

    LevelMap& map_;
    std::uint32_t columns_ = 0;
    std::uint32_t rows_ = 0;
    std::map<std::uint32_t, TileRecord> tiles_;
};

}  // namespace

LevelMap readLevelMap(std::string name, std::string_view text, Art& art) {
    LevelMap map{.name = std::move(name)};
    within(fmt::format("the map {} is invalid", map.name), [&] {
        // Parsing without exceptions gives a discarded value for broken text, which is no object
        // and so fails the next test.
        const json document = json::parse(text, nullptr, false);
        if (!document.is_object()) throw Error("it is no JSON record");
        Reader(map).read(document);
        checkContents(map, art);
    });
    return map;
}

const LevelMap& Maps::get(const std::string& name) {
    // A map given to put() beforehand is found here, and its file is not opened.
    if (!maps_.contains(name)) {
        std::ifstream file(fmt::format("{}/{}.json", resources_, name));
        if (!file) throw Error(fmt::format("the map {} is missing", name));
        std::ostringstream text;
        text << file.rdbuf();
        // A map that fails to read throws before it is stored, so the next call reads the file
        // again.
        put(readLevelMap(name, text.view(), art_));
    }
    return maps_.at(name);
}

}  // namespace crag
