/*
 * Turns the text of a level source into the JSON of a map, and finds the level files below the
 * asset folder. The Compiler works through one parsed Source: its steps remove the statements they
 * understand, so those still there at the end are read as object lines. Kinds, cells, things and
 * offers gather in a Draft, which toJson writes. A Fault carries its source line up to
 * compileLevel, which adds the name of the source. The steps build on each other's results, so
 * their order matters.
 */
#include "levelsource/Compile.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "levelsource/Distance.hpp"
#include "levelsource/Terrain.hpp"
#include "levelsource/Things.hpp"

namespace crag::levelsource {
namespace {

class Compiler {
public:
    explicit Compiler(Source source) : source_(std::move(source)) {}

    // Good for one call per Compiler, since the steps use up the statements and fill the draft.
    // The header comes first because the theme and the tilesets decide which kinds exist, and the
    // tile and cell lines need those kinds.
    Draft compile() {
        readHeader();
        gatherKinds();
        for (const Statement& line : take({"tile"})) adjustKind(line);
        for (const Statement& line : take({"cell"})) pinCell(line);

        // Grid gets a copy of the rows, as sizeMap and checkVehicle still read line numbers from
        // source_.rows. Its constructor rejects an empty grid, which makes their front() valid.
        // The mere presence of mudRoof closes the top, whatever its value.
        const Grid grid(source_.rows, draft_.row.properties.contains("mudRoof"));
        sizeMap(grid);
        // Objects are listed back to front, so the distant scenery has to go in first.
        if (draft_.row.cells && !bare_) append(draft_.objects, distantScenery(draft_));
        layTerrain(grid, draft_);
        for (const Statement& line : take({"offer"})) append(draft_.offers, offersOfLine(line, draft_));
        for (const Statement& line : source_.statements) append(things_, thingsOfLine(line, draft_, things_));
        for (const Cell cell : grid.cells()) readCell(grid, cell);
        checkVehicle();

        // Scattered scenery is told about the things but is listed before them, and so lies behind
        // them.
        if (!bare_) append(draft_.objects, scatterScenery(grid, draft_, things_));
        append(draft_.objects, things_);
        spareInnerBodies();
        return draft_;
    }

private:
    static void append(std::vector<Object>& list, const std::vector<Object>& more) {
        list.insert(list.end(), more.begin(), more.end());
    }

    /// Removes the lines with these keywords. Those that are left in the end are object lines.
    std::vector<Statement> take(const std::set<std::string>& keywords) {
        const auto matches = [&](const Statement& line) { return keywords.contains(line.keyword); };
        std::vector<Statement> lines;
        std::ranges::copy_if(source_.statements, std::back_inserter(lines), matches);
        std::erase_if(source_.statements, matches);
        return lines;
    }

    void readHeader() {
        for (const Statement& line : take({"level"})) {
            line.expect(1, "NUMBER");
            // A size in the row is taken as the sign that a catalogue level was loaded, here and
            // in the steps below.
            if (draft_.row.cells) line.fail("the level is named twice");
            if (!catalogue().contains(line.arguments[0])) line.fail("the catalogue has no such level");
            draft_.row = catalogue().at(line.arguments[0]);
        }
        for (const Statement& line : take({"grass", "desert", "timed", "mudRoof", "nightMode"})) {
            line.expect(0, "on a line of its own");
            if (draft_.row.cells) line.fail("the catalogue fixes the theme and the flags of this level");
            if (line.keyword == "desert") {
                draft_.row.theme = Theme::desert;
            } else if (line.keyword != "grass") {
                draft_.row.properties[line.keyword] = "true";
            }
        }
        bare_ = !take({"bare"}).empty();
    }

    void gatherKinds() {
        for (const Kind& kind : objectKinds()) draft_.kinds[kind.name] = kind;
        for (const Kind& kind : groundKinds(draft_.row.theme)) draft_.kinds[kind.name] = kind;
        for (const Tileset& tileset : draft_.row.tilesets) {
            // Empty slots count too, because each takes up a tile number. With tilesets of 10 and
            // 5 slots, the first free number is 1 + 10 + 5 = 16.
            firstFreeGid_ += static_cast<int>(tileset.tiles.size());
            for (const auto& kind : tileset.tiles) {
                if (!kind) continue;
                draft_.kinds[kind->name] = *kind;
                fixedKinds_.insert(kind->name);
            }
        }
    }

    // Gives a reference into draft_.kinds, so callers change the kind itself. Catalogue kinds are
    // refused: toJson writes their tilesets from the catalogue row, where a change made here would
    // not show.
    Kind& ownKind(const Statement& line, const std::string& name) {
        if (fixedKinds_.contains(kindNamed(line, draft_, name).name)) line.fail("the catalogue fixes the tile " + name);
        return draft_.kinds.at(name);
    }

    void adjustKind(const Statement& line) {
        line.expect(1, "KIND KEY=VALUE...");
        Kind& kind = ownKind(line, line.arguments[0]);
        for (const auto& [key, value] : line.settings) {
            if (key == "height") {
                // The size goes into the tileset and the footprint is the default size of objects,
                // so both change together. The limit is 10 * 100 = 1000. Height does not become a
                // property.
                kind.footprint.height = kind.size.height = line.wholeNumber(value, 1, 10 * cellSize);
            } else {
                kind.properties[key] = value;
            }
        }
    }

    void pinCell(const Statement& line) {
        line.expect(3, "DIGIT KIND TILE-NUMBER");
        const std::string& digit = line.arguments[0];
        if (digit.size() != 1 || !std::isdigit(digit[0]) || digit[0] == glyph::ceilingRight)
            line.fail("a cell is a digit other than 7");
        const std::string& kind = ownKind(line, line.arguments[1]).name;
        // Lower numbers belong to the catalogue's tilesets. allTilesets relies on this bound when
        // it turns the number into an index.
        const int gid = line.wholeNumber(line.arguments[2], firstFreeGid_, 999);
        if (!draft_.pinned.emplace(gid, kind).second) line.fail("that tile number is taken");
        pinnedGlyphs_[digit[0]] = kind;
    }

    // Has to run before distantScenery, which reads the size, and before any cell is written. A
    // level without a catalogue size is compared with itself and so passes.
    void sizeMap(const Grid& grid) {
        const auto [width, height] = draft_.cells = grid.size();
        const Size wanted = draft_.row.cells.value_or(draft_.cells);
        if (width != wanted.width || height != wanted.height) {
            throw Fault(source_.rows.front().line, fmt::format("the grid is {} x {}, but this level is {} x {}", width,
                                                               height, wanted.width, wanted.height));
        }
        draft_.grid.resize(width * height);
    }

    void readCell(const Grid& grid, Cell cell) {
        const char character = grid.at(cell);
        // In a map 20 cells wide, column 3 of row 2 is slot 2 * 20 + 3 = 43.
        std::string& slot = draft_.grid[cell.row * draft_.cells.width + cell.column];
        // A pinned digit replaces whatever the slot holds and is not looked up as a thing.
        if (pinnedGlyphs_.contains(character)) {
            slot = pinnedGlyphs_.at(character);
        } else if (character != glyph::air && character != glyph::cave && !grid.isGround(cell)) {
            const Object thing = thingInCell(grid, cell, draft_);
            // Only a thing that sits exactly on its cell's corner can become a tile of the grid:
            // for column 3 and row 2, that is x 300, y 300. One that is shifted, or whose slot is
            // taken, becomes a free object.
            if (slot.empty() && thing.x == cell.left() && thing.y == cell.bottom()) {
                slot = thing.kind;
            } else {
                things_.push_back(thing);
            }
        }
    }

    void checkVehicle() const {
        const auto count =
            std::ranges::count(draft_.grid, "vehicle") + std::ranges::count(things_, "vehicle", &Object::kind);
        if (count != 1)
            throw Fault(source_.rows.front().line, fmt::format("there are {} vehicles instead of one", count));
    }

    /// Nothing drives or falls into the depth of the ground. But only a body keeps the player from dropping a piece
    /// there, or from choosing it as the destination of a vortex.
    void spareInnerBodies() {
        if (!draft_.offers.empty() || std::ranges::count(things_, "vortex", &Object::kind) > 0) return;
        // The lookup throws if a name is missing, so whatever the theme, all three kinds have to
        // exist.
        for (const char* name : {"inner", "inner2", "inner3"}) draft_.kinds.at(name).properties["hasPhysics"] = "false";
    }

    Source source_;
    Draft draft_;
    std::vector<Object> things_;
    std::set<std::string> fixedKinds_;
    std::map<char, std::string> pinnedGlyphs_;
    int firstFreeGid_ = 1;
    bool bare_ = false;
};

}  // namespace

std::string compileLevel(std::string_view source, std::string_view name) {
    try {
        return toJson(Compiler(parse(source)).compile());
    } catch (const Fault& fault) {
        // Only a Fault gets the prefix, such as "level:12: ". Other exceptions pass through
        // unchanged.
        throw std::runtime_error(fmt::format("{}:{}: {}", name, fault.line, fault.what()));
    }
}

std::string LevelFile::compile() const {
    std::ostringstream text;
    text << std::ifstream(source).rdbuf();
    return compileLevel(text.view(), source.string());
}

std::vector<LevelFile> levelFiles(const std::filesystem::path& assets) {
    std::vector<LevelFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "levels")) {
        if (entry.path().extension() != ".level") continue;
        const auto path = entry.path().lexically_relative(assets / "levels");
        const std::string stem = path.stem();
        // The file grass/1.level gives "grass/Level_1", but a file directly in the levels folder
        // keeps its bare stem.
        const std::string map = path.has_parent_path() ? path.parent_path().string() + "/Level_" + stem : stem;
        files.push_back({entry.path(), "levels/" + path.string(), "LevelData/" + map});
    }
    // Directory iteration has no fixed order. Names sort as text, so 10.level comes before
    // 2.level.
    std::ranges::sort(files, {}, &LevelFile::name);
    return files;
}

}  // namespace crag::levelsource
