/*
 * Expands two compact tables of text into the catalogue's rows, one for each map. Each table line
 * names its tiles in words; these are looked up among the variants first and among the plain
 * object kinds otherwise, and become the first tileset, followed by an optional second one of
 * ground pieces. Flags become properties, and the few maps that deviate in other ways are patched
 * once all rows exist. The order of words is data: a tile's position in its tileset is its id.
 */
#include "levelsource/Catalogue.hpp"

#include <iterator>
#include <sstream>

namespace crag::levelsource {
namespace {

// One map in shorthand. Lists are words separated by spaces, and a word such as "rocks/slow" must
// match a key of variants() exactly.
struct Line {
    const char* level;
    Size cells;
    const char* flags;
    const char* special;  ///< The tiles after the vehicle, by id; "-" skips one.
    // Empty means that the map has no second tileset.
    const char* second = "";
};

// These lists are shared by several maps, so an edit changes the tile ids of them all. The vehicle
// is tile 0, so in this one the flag is 1, the vortex 5, nothing is 6, the coin is 7 and shrink is
// 8.
constexpr auto as13 = "flag can speedPad rocks vortex - coin shrink";
constexpr auto as17 = "flag can speedPad rocks vortex shrink coin feather";
constexpr auto as25 = "flag can speedPad rocks vortex shrink coin feather arrow";
constexpr auto as30 = "flag can speedPad rocks vortex shrink coin feather arrow/glaring shield drum";
constexpr auto as34 = "flag can speedPad rocks/once vortex shrink coin feather arrow/glaring shield drum stopwatch";
// The three skipped ids, 13 to 15, put emp at 16. The list below differs from this one only in its
// speed pad.
constexpr auto as38 =
    "flag can speedPad/old rocks/once vortex shrink coin feather arrow/glaring shield drum stopwatch - - - emp";
constexpr auto as40 =
    "flag can speedPad rocks/once vortex shrink coin feather arrow/glaring shield drum stopwatch - - - emp";

constexpr Line grassLines[]{
    {"1", {35, 10}, "grass", "flag can sign vortex/bare speedPad", "grass"},
    {"2", {25, 5}, "", "flag can", "grass"},
    {"3", {25, 5}, "", "flag can speedPad", "grass"},
    {"4", {52, 7}, "", "flag can speedPad rocks/few vortex/image shrink sign"},
    {"5", {20, 5}, "", "flag can speedPad vortex", "custom"},
    {"6", {35, 10}, "timed", "flag can sign coin vortex", "moreGrass"},
    {"7", {25, 5}, "", "flag can speedPad", "grass"},
    {"8", {30, 6}, "", "flag can speedPad rocks vortex", "grass"},
    {"9", {25, 6}, "", "flag can speedPad rocks/slow", "moreGrass"},
    {"10", {30, 10}, "", "flag can speedPad rocks vortex", "grass"},
    {"11", {17, 10}, "", "flag can speedPad rocks/slow vortex", "grass"},
    {"12", {30, 10}, "timed", "flag can speedPad rocks vortex shrink/image coin"},
    {"13", {30, 14}, "", as13},
    {"14", {30, 10}, "", "flag can rocks vortex - coin speedPad shrink"},
    {"15", {30, 10}, "", as13},
    {"16", {40, 11}, "", as13},
    {"17", {37, 20}, "timed", as17},
    {"18", {40, 15}, "mudRoof", "flag can speedPad rocks vortex - coin feather shrink"},
    {"19", {40, 13}, "", as17},
    {"20", {48, 6}, "", "flag can speedPad rocks/few vortex - shrink"},
    {"fallback", {50, 5}, "", "flag/generic can/small", "grass"},
};

// Being in this table gives a map the desert theme. The word "desert" among the flags only adds
// the theme property as well, so map 23, without it, has the theme but not the property.
constexpr Line desertLines[]{
    {"chained", {21, 6}, "desert", as17},
    {"21", {40, 9}, "desert", "flag can speedPad rocks/spent vortex - coin feather shrink"},
    {"22", {25, 16}, "desert mudRoof", "flag can speedPad rocks vortex - coin feather shrink"},
    {"23", {26, 15}, "mudRoof timed", "flag can speedPad rocks vortex shrink coin feather arrow flag/burnt"},
    {"24", {30, 14}, "", "- can speedPad rocks vortex shrink coin feather arrow - flag/burnt"},
    {"25", {30, 16}, "", as25},
    {"26", {21, 20}, "mudRoof", as25},
    {"27", {21, 19}, "mudRoof timed", "flag can speedPad rocks vortex shrink coin feather arrow shield/bare"},
    {"28", {21, 19}, "", "flag can speedPad rocks vortex - coin feather arrow shield shrink"},
    {"29", {21, 20}, "mudRoof", "flag can speedPad rocks vortex shrink coin feather arrow shield"},
    {"30", {23, 23}, "", as30},
    {"31", {25, 15}, "nightMode timed", as30},
    {"32", {20, 21}, "mudRoof", as30},
    {"33", {25, 15}, "nightMode", as30},
    {"34", {17, 16}, "", as34},
    {"35", {29, 10}, "timed", as34},
    {"36",
     {23, 12},
     "",
     "flag can speedPad rocks/once vortex - coin feather arrow/glaring shield drum stopwatch shrink"},
    {"37", {29, 10}, "nightMode", as34},
    {"38", {29, 10}, "mudRoof", as38},
    {"39", {20, 17}, "", as38},
    {"40", {20, 17}, "", as40},
    {"41", {20, 14}, "", as40},
};

// Kinds that differ from the plain object of the same name in some maps, each derived from that
// object so that only the difference is written down. A change to the plain kind therefore carries
// over to its variants.
std::map<std::string, Kind> variants() {
    const auto& kind = objectKind;
    Kind burntFlag = kind("flag");
    burntFlag.preview = {"checkeredFlag/brokenCheckeredFlag"};
    Kind smallCan = kind("can").without({"collisionSafe"});
    smallCan.size = {48, 48};
    return {
        {"flag/burnt", burntFlag},
        {"flag/generic",
         kind("flag")
             .without({"type"})
             .with({{"category", "genericBuilder"}, {"fileName", "checkeredFlag"}, {"imageDirectory", "special"}})
             .with({{"isSensor", "true"}, {"collisionFilter", "flag"}, {"canFlip", "false"}, {"canRotate", "false"}})
             .with({{"animationStart", "1"}, {"animationCount", "20"}})
             .with({{"collision", "resetLevel"}, {"collisionOneOff", "true"}})},
        {"can/small", smallCan},
        {"speedPad/old", kind("speedPad")
                             .without({"collisionSafe"})
                             .with({{"collisionFilter", "sensor"}, {"isSensor", "true"}, {"physicsType", "static"}})
                             .with({{"terrain", "fastForward"}, {"animationStart", "1"}})
                             .with({{"animationCount", "4"}, {"animationSpeed", "250"}})},
        {"rocks/few", kind("rocks").with({{"maxNumber", "20"}, {"speed", "200"}})},
        {"rocks/slow", kind("rocks").with({{"speed", "300"}})},
        {"rocks/spent", kind("rocks").with({{"dontReplenish", "true"}})},
        {"rocks/once", kind("rocks").with({{"maxNumber", "40"}, {"dontReplace", "true"}})},
        {"vortex/bare", kind("vortex").without({"fileName", "frameIndex"})},
        {"vortex/image",
         kind("vortex").without({"frameIndex"}).with({{"fileName", "special"}, {"imageName", "vortex"}})},
        {"shrink/image", kind("shrink")
                             .without({"frameIndex", "collisionSafe"})
                             .with({{"fileName", "special"}, {"imageName", "shrink"}})},
        {"shield/bare", kind("shield").without({"fileName", "collisionSafe"})},
        {"arrow/glaring", kind("arrow").with({{"nightModeGlare", "true"}})},
    };
}

// Splits at any run of white space, so an empty text gives no words at all. The empty braces stand
// for the end of the stream.
std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

Tileset specialTileset(const std::string& names, const std::map<std::string, Kind>& variants) {
    Tileset tileset{"Special", {objectKind("vehicle")}};
    for (const std::string& name : words(names)) {
        // The tile is added empty before the name is looked at, so "-" still uses up an id. For "-
        // can" that leaves 1 empty and makes the can 2, after the vehicle at 0.
        auto& tile = tileset.tiles.emplace_back();
        if (name != "-") tile = variants.contains(name) ? variants.at(name) : objectKind(name);
    }
    return tileset;
}

// Any name but "custom" starts with the five plain grass tiles; "moreGrass" appends ten more, so
// ids 0 to 4 mean the same in both.
Tileset secondTileset(const std::string& which) {
    Tileset tileset{which == "custom" ? "Custom" : "GrassPlatforms"};
    const auto add = [&](const std::string& sheet, const std::string& frames, Size size) {
        for (const std::string& frame : words(frames)) {
            tileset.tiles.push_back(sheetTile(sheet, frame, size).with({{"canFlip", "true"}, {"canRotate", "false"}}));
        }
    };
    if (which == "custom") {
        tileset.tiles = {objectKind("plank")};
        for (const auto& name : words("ramp200x33 ramp200x66 ramp200x100")) tileset.tiles.push_back(objectKind(name));
        add("custom", "box", {200, 100});
        // The last tile is the box only because it was added just before; a tile added in between
        // would be changed instead.
        tileset.tiles.back()->preview.frame = {};  // The sheet has no box, so the game too shows its first frame.
        return tileset;
    }
    add("grass", "grassFlat grassLeftCliff grassRightCliff grassLeftEdge grassRightEdge", {100, 100});
    if (which == "moreGrass") {
        add("grass", "grassLeftBridge grassRightBridge grassLeftMud grassRightMud", {100, 100});
        add("grass", "grassLeftOverMud grassRightOverMud", {100, 100});
        add("grass", "grassLeftIncline grassRightIncline", {100, 200});
        add("grass", "grassLeftLevelOut grassRightLevelOut", {200, 200});
    }
    return tileset;
}

CatalogueRow row(const Line& line, Theme theme, const std::map<std::string, Kind>& variants) {
    CatalogueRow row{.theme = theme, .cells = line.cells, .tilesets = {specialTileset(line.special, variants)}};
    // Tests the first character, which is the terminating zero when the text is empty.
    if (*line.second) row.tilesets.push_back(secondTileset(line.second));
    for (const std::string& flag : words(line.flags)) {
        const bool isTheme = flag == "grass" || flag == "desert";
        // Theme words share one property and every other word becomes a property of its own:
        // "desert mudRoof" gives theme = desert and mudRoof = true. No flags leave the properties
        // empty.
        row.properties[isTheme ? "theme" : flag] = isTheme ? flag : "true";
    }
    return row;
}

std::map<std::string, CatalogueRow> allRows() {
    const auto kinds = variants();
    std::map<std::string, CatalogueRow> rows;
    for (const Line& line : grassLines) rows[line.level] = row(line, Theme::grass, kinds);
    for (const Line& line : desertLines) rows[line.level] = row(line, Theme::desert, kinds);

    // The exceptions have to follow the loops, which assign whole rows and would overwrite them.
    // Indexing creates what it does not find, so a mistyped name here would add a nearly empty row
    // instead of failing.
    rows["6"].tiledVersion = rows["20"].tiledVersion = "0.18.2";
    rows["22"].nextObjectId = 607;
    rows["chained"].nextObjectId = 488;
    rows["chained"].staticLayerProperties = {{"maxHeight", "700"}};
    rows["chained"].dynamicLayerProperties = {{"maxHeight", "600"}};
    rows["fallback"].tiledVersion = "0.14.2";
    rows["fallback"].nextObjectId = 147;
    rows["fallback"].resourceRoot = "../";
    return rows;
}

}  // namespace

// The rows are built on the first call and kept until the program ends, so callers may hold on to
// the reference.
const std::map<std::string, CatalogueRow>& catalogue() {
    static const auto rows = allRows();
    return rows;
}

}  // namespace crag::levelsource
