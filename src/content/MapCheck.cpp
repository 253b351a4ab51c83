/*
 * Refuses a map whose contents could not be built, by throwing an Error at the first fault.
 * checkContents() counts the vehicles, then sends placements, offered pieces and decorations
 * through one Inspector, which looks up each one's tile kind and tests its numbers, required
 * properties and pictures. Pictures and sheets are looked up through Art merely to see whether
 * that throws. Composites lead back into inspect() for their parts.
 */
#include "content/MapCheck.hpp"

#include <algorithm>
#include <set>
#include <span>

#include <fmt/format.h>

#include "content/Art.hpp"
#include "content/LevelMap.hpp"
#include "content/MapFields.hpp"
#include "platform/base/Error.hpp"

namespace crag {
namespace {

using mapFields::longest;

// A key listed without limits must still lie within `longest` either way.
struct NumberKey {
    const char* name;
    float least = -longest;
    float most = longest;
};

// One hour.
constexpr float longestDelay = 3'600'000;  // Milliseconds.

// `bounce` is not among them: a text that is no number counts as 0.
constexpr NumberKey tileNumbers[]{
    {"actualHeight", 1},   {"actualWidth", 1},  {"maxNumber", 0, 1000},     {"outlineCourseness", 0},
    {"physicsDensity", 0}, {"randomFrames", 1}, {"speed", 0, longestDelay},
};

// A placement's "speed" may be negative, while a tile's must lie between 0 and longestDelay.
constexpr NumberKey objectNumbers[]{
    {"activationDistance", 1},
    {"angularDamping", 0},
    {"cannonOffset"},
    {"delayAtEnd", 0, longestDelay},
    {"direction"},
    {"leftLimit"},
    {"magnitude"},
    {"maxHeight"},
    {"motorSpeed"},
    {"range"},
    {"rate"},
    {"rightLimit"},
    {"rocketDelay", 0, longestDelay},
    {"speed"},
    {"startDelay", 0, longestDelay},
    {"startPos"},
    {"startPosition"},
    {"startingDirection"},
    {"vortexTimer", 0},
};

void checkNumbers(const Properties& properties, std::span<const NumberKey> keys) {
    // Called only for the Error it throws on a value out of range; a property that is absent
    // passes.
    for (const NumberKey& key : keys) mapFields::number(properties, key.name, key.least, key.most);
}

void require(const Properties& properties, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        // Asks only whether the property is there, not what it holds.
        if (!properties.has(key)) throw Error(fmt::format("the property \"{}\" is missing", key));
    }
}

class Inspector {
public:
    Inspector(const LevelMap& map, Art& art) : art_(art) {
        // Keeps pointers into the map's tiles, so the map must stay unchanged while the inspector
        // is in use. If tiles share a type, the last one stands for it.
        for (const TileRecord& tile : map.tiles) kinds_[tile.type] = &tile;
    }

    void inspect(const Placement& placement) {
        const Vec2 at = placement.position;
        mapFields::within(fmt::format("{:?} at {}, {}", placement.type, at.x, at.y), [&] {
            checkNumbers(placement.properties, objectNumbers);
            // The category is the placement's own, which a property may have made different from
            // its tile's.
            inspectKind(kind(placement.type), placement.category);
            const std::string& category = placement.category;
            if (category == "words") require(placement.properties, {"words"});
            const bool needsWidth = category == "bridge" || category == "blaze" || category == "hazard";
            // Grid cells carry no width, so these categories are refused there; they have to be
            // objects.
            if (needsWidth && !placement.width) throw Error("its tile does not record the width");
            if (category == "hazard" && !placement.height) throw Error("its tile does not record the height");
        });
    }

    void inspectOffer(const std::string& type, const std::vector<Properties>& pieces) {
        mapFields::within(fmt::format("the offered piece {:?}", type), [&] {
            for (const Properties& piece : pieces) checkNumbers(piece, objectNumbers);
            // A piece on offer needs a picture whatever its category, whereas inspectKind() asks
            // for one only from a "genericBuilder".
            art_.tilePicture(kind(type));
            inspectKind(kind(type), kind(type).category());
        });
    }

    void inspectDecoration(const TileRecord& tile) {
        mapFields::within(fmt::format("the decoration {:?}", tile.type), [&] {
            require(tile.properties, {"decorationType"});
            art_.tilePicture(kind(tile.type));
        });
    }

private:
    const TileRecord& kind(const std::string& type) const {
        const auto found = kinds_.find(type);
        if (found == kinds_.end()) throw Error(fmt::format("no tile has the type {:?}", type));
        return *found->second;
    }

    void inspectKind(const TileRecord& tile, const std::string& category) {
        if (category.empty()) throw Error("it has no category");
        // Each pair of type and category is inspected once, however often it is placed. Marking it
        // before the checks does no harm, as a fault ends the whole inspection.
        if (!inspected_.emplace(tile.type, category).second) return;
        checkNumbers(tile.properties, tileNumbers);
        if (category == "genericBuilder") art_.tilePicture(tile);
        if (category == "emitterBuilder") inspectRocks(tile.properties);
        if (category == "doubleBuilder") inspectParts(tile.properties);
    }

    void inspectRocks(const Properties& spawner) {
        // Must come before the next line, which reads two of these properties without a check.
        require(spawner, {"fileName", "imageDirectory", "maxNumber", "speed"});
        const auto& sheet = art_.description(*spawner.text("fileName"), *spawner.text("imageDirectory"));
        bool hasRocks = false;
        for (const auto& [key, frame] : spawner.all()) {
            // Each property whose name starts with "object" holds the name of a frame in the
            // sheet.
            if (!key.starts_with("object")) continue;
            if (!sheet.getFrameIndex(frame)) throw Error(fmt::format("its sheet has no rock {:?}", frame));
            hasRocks = true;
        }
        if (!hasRocks) throw Error("it names no rocks");
    }

    void inspectParts(const Properties& composite) {
        for (const auto& [key, type] : composite.all()) {
            if (!key.starts_with("layer")) continue;
            const TileRecord& part = kind(type);
            // Also keeps the calls from inspect() through inspectKind() back to here from going
            // round without end.
            if (part.category() == "doubleBuilder") throw Error("a composite cannot be part of a composite");
            // The part is inspected as a placement with neither properties nor size. One that
            // needs a width or "words" is therefore refused.
            inspect({.category = part.category(), .type = type});
        }
    }

    Art& art_;
    std::map<std::string, const TileRecord*> kinds_;
    std::set<std::pair<std::string, std::string>> inspected_;
};

}  // namespace

void checkContents(const LevelMap& map, Art& art) {
    // Only a vehicle among the dynamics counts as present, but one among the statics counts
    // towards too many: one in each is refused.
    const auto vehicles = std::ranges::count(map.dynamics, "player", &Placement::category);
    if (vehicles == 0) throw Error("it has no vehicle");
    if (vehicles + std::ranges::count(map.statics, "player", &Placement::category) > 1) {
        throw Error("it has more than one vehicle");
    }

    Inspector inspector(map, art);
    for (const Placement& placement : map.statics) inspector.inspect(placement);
    for (const Placement& placement : map.dynamics) inspector.inspect(placement);
    for (const auto& [type, pieces] : map.customPieces) inspector.inspectOffer(type, pieces);
    for (const TileRecord& tile : map.tiles) {
        // Decorations are checked even if no placement uses them; other kinds only when placed,
        // offered or part of a composite.
        if (tile.properties.isTrue("parallaxOK")) inspector.inspectDecoration(tile);
    }
}

}  // namespace crag
