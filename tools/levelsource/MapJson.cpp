/*
 * Writes a Draft as a Tiled map in JSON. allTilesets collects the kinds that the map needs; Writer
 * then numbers their tiles, splits the objects into layers and joins the pieces by hand, so that
 * each tile, row and object gets a line of its own. The numbering runs through shared counters:
 * the tilesets have to be written before the layers that look up tile numbers, and the layers
 * before the header, which states the next object id.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "levelsource/Draft.hpp"

namespace crag::levelsource {
namespace {

using Json = nlohmann::ordered_json;

// Tiled marks a horizontal flip in the highest bit of a 32-bit tile number, which leaves the
// number itself readable below it.
constexpr unsigned mirrorFlag = 0x8000'0000;

/// Whatever draws into a layer that design mode empties has to be built anew for every run.
bool isRebuilt(const Kind& kind) {
    // A category that is not listed here counts as rebuilt, so a new one lands in the
    // Objects_Gravity layer unless it is added.
    const std::set<std::string> lasting{"genericBuilder", "doubleBuilder", "checkeredFlag",
                                        "waterMain",      "words",         "hazard"};
    return !lasting.contains(kind.category()) || kind.properties.contains("nightModeGlare");
}

std::set<std::string> usedKinds(const Draft& draft) {
    std::set<std::string> names(draft.grid.begin(), draft.grid.end());
    // Empty cells put an empty name into the set, for which no kind exists.
    names.erase("");
    for (const Object& object : draft.objects) {
        // No object names the parts of a composite, yet they need tiles of their own.
        const auto& parts = draft.kinds.at(object.kind).parts;
        names.insert(object.kind);
        names.insert(parts.begin(), parts.end());
    }
    for (const Object& offer : draft.offers) names.insert(offer.kind);
    return names;
}

/// The catalogue's tilesets, then the other kinds that the course uses, then the parallax decorations.
std::vector<Tileset> allTilesets(const Draft& draft) {
    std::vector<Tileset> tilesets = draft.row.tilesets;
    std::set<std::string> missing = usedKinds(draft);
    // Has to count exactly as Writer::tileset does, from 1 and with empty slots included, or the
    // pinned kinds would miss their numbers.
    int firstGid = 1;
    for (const Tileset& tileset : tilesets) {
        firstGid += static_cast<int>(tileset.tiles.size());
        for (const auto& tile : tileset.tiles) missing.erase(tile ? tile->name : "");
    }

    Tileset course{"Course"};
    for (const auto& [gid, name] : draft.pinned) {
        // Pads with empty slots up to the pinned number. If the course starts at 16 and a kind is
        // pinned to 18, two slots come first and the kind lands at index 2. The map yields its
        // numbers in rising order, so this never cuts off a tile.
        course.tiles.resize(gid - firstGid);
        course.tiles.push_back(draft.kinds.at(name));
        missing.erase(name);
    }
    // The remaining kinds follow the highest pinned number, in the order of their names.
    for (const std::string& name : missing) course.tiles.push_back(draft.kinds.at(name));
    if (!course.tiles.empty()) tilesets.push_back(course);

    // Placed last, so that the number of decorations doesn't shift the course's tile numbers.
    const auto decorations = decorationKinds(draft.row.theme);
    tilesets.push_back({"Parallax", {decorations.begin(), decorations.end()}});
    return tilesets;
}

Json tidy(double value) {
    // Rounds to hundredths and writes whole results without a fraction: 300.0 becomes 300, and
    // 33.3333 becomes 33.33.
    const double rounded = std::round(value * 100) / 100;
    return rounded == std::floor(rounded) ? Json(static_cast<long long>(rounded)) : Json(rounded);
}

/// The record on one line, and its last member, the list `key`, with an item to a line.
std::string withList(const Json& record, std::string_view key, const std::vector<std::string>& items, int depth) {
    std::string head = record.dump();
    // Drops the closing brace so that the list can follow as one more member. The comma is added
    // in any case, so the record must not be empty.
    head.pop_back();
    const std::string newLine = "\n" + std::string(depth, ' ');
    if (items.empty()) return fmt::format("{},\"{}\":[]}}", head, key);
    return fmt::format("{},\"{}\":[{}{}]}}", head, key, newLine, fmt::join(items, "," + newLine));
}

// Good for one map, as its counters are not reset.
class Writer {
public:
    explicit Writer(const Draft& draft) : draft_(draft) {}

    std::string map() {
        const CatalogueRow& row = draft_.row;
        std::vector<std::string> tilesets;
        // Fills gids_ as a side effect, which gridLayer and object depend on.
        for (const Tileset& each : allTilesets(draft_)) tilesets.push_back(tileset(each));

        std::vector<Object> lasting;
        std::vector<Object> rebuilt;
        // Each layer keeps the back-to-front order of the draft.
        for (const Object& each : draft_.objects) {
            (each.loose || isRebuilt(draft_.kinds.at(each.kind)) ? rebuilt : lasting).push_back(each);
        }
        const int objectCount = static_cast<int>(draft_.objects.size() + draft_.offers.size());
        // Counts back from the catalogue's next id, so that the numbering ends there. With 120 and
        // 20 objects, the ids run from 100 to 119 and the header says 120. Without a catalogue
        // value they start at 1.
        nextObjectId_ = std::max(1, row.nextObjectId.value_or(0) - objectCount);
        // A braced list is evaluated from left to right, so the ids run on through the three
        // object layers in this order.
        const std::vector layers{gridLayer(), objectLayer("Objects_NoGravity", lasting, row.staticLayerProperties),
                                 objectLayer("Objects_Gravity", rebuilt, row.dynamicLayerProperties),
                                 objectLayer("Objects_ActivityLayer", draft_.offers, {})};

        // The header is built only now, when the layers have used up their object ids.
        std::string text = withList(header(), "tilesets", tilesets, 1);
        text.pop_back();
        return fmt::format("{},\n\"layers\":[\n {}]}}\n", text, fmt::join(layers, ",\n "));
    }

private:
    Json header() const {
        return {{"version", "1.1"},
                {"tiledversion", draft_.row.tiledVersion},
                {"orientation", "orthogonal"},
                {"renderorder", "right-down"},
                {"width", draft_.cells.width},
                {"height", draft_.cells.height},
                {"tilewidth", cellSize},
                {"tileheight", cellSize},
                {"nextobjectid", nextObjectId_},
                {"properties", draft_.row.properties}};
    }

    std::string tileset(const Tileset& tileset) {
        const unsigned firstGid = nextGid_;
        std::vector<std::string> tiles;
        Size largest;
        for (const auto& kind : tileset.tiles) {
            // An empty slot takes a number as well, which keeps the later tiles of the set in
            // place.
            const unsigned gid = nextGid_++;
            if (!kind) continue;
            gids_[kind->name] = gid;
            largest = {std::max(largest.width, kind->size.width), std::max(largest.height, kind->size.height)};
            tiles.push_back(Json{{"id", gid - firstGid},
                                 {"width", kind->size.width},
                                 {"height", kind->size.height},
                                 {"image", draft_.row.resourceRoot + kind->previewFile()},
                                 {"properties", kind->properties}}
                                .dump());
        }
        // The tile size is the largest width and the largest height in the set, and tilecount
        // leaves out the empty slots.
        const Json record{{"name", tileset.name},
                          {"firstgid", firstGid},
                          {"tilewidth", largest.width},
                          {"tileheight", largest.height},
                          {"spacing", 0},
                          {"margin", 0},
                          {"tileoffset", {{"x", 0}, {"y", 0}}},
                          {"properties", Json::object()},
                          {"terrains", Json::array()},
                          {"tilecount", tiles.size()}};
        return withList(record, "tiles", tiles, 2);
    }

    static Json layer(std::string_view name, std::string_view type, const Properties& properties) {
        return {{"name", name}, {"type", type},    {"x", 0},
                {"y", 0},       {"visible", true}, {"opacity", 1},
                {"offsetx", 0}, {"offsety", 0},    {"properties", properties}};
    }

    std::string gridLayer() const {
        std::vector<unsigned> gids;
        // Tiled reads 0 as a cell without a tile.
        for (const std::string& kind : draft_.grid) gids.push_back(kind.empty() ? 0 : gids_.at(kind));
        std::vector<std::string> rows;
        // Steps by whole rows and meets the end exactly, because sizeMap made the grid width *
        // height long.
        for (auto first = gids.begin(); first != gids.end(); first += draft_.cells.width) {
            rows.push_back(fmt::format("{:2}", fmt::join(first, first + draft_.cells.width, ",")));
        }
        Json record = layer("Platforms", "tilelayer", {});
        record["width"] = draft_.cells.width;
        record["height"] = draft_.cells.height;
        return withList(record, "data", rows, 2);
    }

    std::string objectLayer(std::string_view name, const std::vector<Object>& objects, const Properties& properties) {
        std::vector<std::string> lines;
        for (const Object& each : objects) lines.push_back(object(each).dump());
        Json record = layer(name, "objectgroup", properties);
        record["draworder"] = "topdown";
        return withList(record, "objects", lines, 2);
    }

    Json object(const Object& object) {
        // Objects default to the footprint, not to the size of the picture: a trampoline is 200 x
        // 50 here, though its tile is 80 x 40.
        const Size footprint = draft_.kinds.at(object.kind).footprint;
        return {{"id", nextObjectId_++},
                {"gid", gids_.at(object.kind) | (object.mirrored ? mirrorFlag : 0)},
                {"x", tidy(object.x)},
                {"y", tidy(object.y)},
                {"width", tidy(object.width.value_or(footprint.width))},
                {"height", tidy(object.height.value_or(footprint.height))},
                {"rotation", tidy(object.rotation)},
                {"name", ""},
                {"type", ""},
                {"shape", "rectangle"},
                {"visible", object.shownInEditor},
                {"properties", object.properties}};
    }

    // Only a reference, so the draft has to outlive the writer.
    const Draft& draft_;
    std::map<std::string, unsigned> gids_;
    unsigned nextGid_ = 1;
    int nextObjectId_ = 1;
};

}  // namespace

std::string toJson(const Draft& draft) {
    return Writer(draft).map();
}

}  // namespace crag::levelsource
