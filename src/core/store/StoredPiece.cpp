/*
 * Turns a placed piece into a JSON record and back, with y shifted between world coordinates and
 * the stored ones. Reading checks each value's type, and the range of each number it uses, before
 * it enters a piece. Both directions consult one list of reserved keys, so that a free property
 * can never pass for a fixed field.
 */
#include "core/store/StoredPiece.hpp"

#include <algorithm>

#include "core/store/JsonFile.hpp"

namespace crag {
namespace {

using nlohmann::json;

/// Far beyond any level, yet safe to hand to the physics.
constexpr int largest = 1'000'000;

constexpr std::string_view ownKeys[] = {"type",   "category", "x",       "y",  "layer",        "rotation",
                                        "xScale", "rank",     "anchorX", "id", "activityLayer"};

bool isOwnKey(std::string_view key) {
    return std::ranges::count(ownKeys, key) > 0;
}

Properties offeredProperties(const json& record) {
    Properties::Values values;
    for (const auto& [key, value] : record.items()) {
        if (value.is_string() && !isOwnKey(key)) values[key] = value;
    }
    return Properties{std::move(values)};
}

}  // namespace

json encodePiece(const PlacedPiece& piece, float yOffset) {
    // With an offset of 100, a world y of 250 is stored as 150, and decoding adds the 100 again.
    // Decoding reads neither `layer`, `activityLayer` nor `anchorX`: mirroring comes back from
    // `xScale` alone.
    json record{{"type", piece.type},    {"category", piece.category},
                {"x", piece.position.x}, {"y", double{piece.position.y} - yOffset},
                {"layer", "dynamic"},    {"rotation", piece.rotation},
                {"rank", piece.rank},    {"activityLayer", true},
                {"id", piece.id},        {"anchorX", piece.mirrored ? 1 : 0}};
    if (piece.mirrored) record["xScale"] = -1;
    for (const auto& [key, text] : piece.properties.all()) {
        if (!isOwnKey(key)) record[key] = text;
    }
    return record;
}

std::optional<PlacedPiece> decodePiece(const json& record, float yOffset) {
    const auto number = [&](std::string_view key) { return numberBetween(field(record, key), -largest, largest); };
    const auto type = textOf(field(record, "type"));
    const auto x = number("x");
    const auto y = number("y");
    if (!type || !x || !y) return std::nullopt;
    return PlacedPiece{.id = textOf(field(record, "id")).value_or(""),
                       .category = textOf(field(record, "category")).value_or(""),
                       .type = *type,
                       .rank = wholeBetween(field(record, "rank"), 1, largest).value_or(0),
                       .position = {static_cast<float>(*x), static_cast<float>(*y + yOffset)},
                       .rotation = static_cast<float>(number("rotation").value_or(0)),
                       .mirrored = number("xScale") == -1,
                       .properties = offeredProperties(record)};
}

}  // namespace crag
