/*
 * Turns the characters of the grid into tile names in the draft's grid and objects on top of it,
 * and picks scenery for open ground. A Tiler goes through the cells; its lay methods check the
 * neighbours that a shape needs, build the name of a kind from the open sides or the slope's
 * angle, and hand it to put(), which chooses between a slot and an object. Cells under a wide tile
 * are remembered as laid and passed over later. scatterScenery() changes nothing in the draft and
 * needs the things of the course to be known first.
 */
#include "levelsource/Terrain.hpp"

#include <algorithm>
#include <set>

namespace crag::levelsource {
namespace {

/// By the number of cells over which a slope rises by one.
const std::map<int, std::string> slopeAngles{{1, "45"}, {2, "27"}, {4, "14"}};

// A cell takes a variant when its noise divides by this, so about one in seven does.
constexpr unsigned cellsPerVariant = 7;
constexpr int waterDepth = 30;  // How far the waves reach below the surface that the wheels roll on.

class Tiler {
public:
    Tiler(const Grid& grid, Draft& draft) : grid_(grid), draft_(draft) {}

    void layAll() {
        // Upper rows must come first, and each row from left to right: laySlope() takes the cell
        // it gets for the slope's leftmost, and layFoot() claims cells of the row below before
        // they are laid as blocks.
        for (const Cell cell : grid_.cells()) {
            if (!laid_.contains(cell)) lay(cell);
        }
        // Added at the end, so the overlays come after the waves that layWater() has pushed in the
        // meantime.
        draft_.objects.insert(draft_.objects.end(), overlays_.begin(), overlays_.end());
    }

private:
    void lay(Cell cell) {
        switch (grid_.at(cell)) {
            case glyph::ground: return layBlock(cell);
            case glyph::mud: return layStretch(cell, "mud", "mudEnd");
            case glyph::water: return layWater(cell);
            case glyph::rising: return laySlope(cell, false);
            case glyph::falling: return laySlope(cell, true);
            case glyph::ceilingLeft: return layCeiling(cell, false);
            case glyph::ceilingRight: return layCeiling(cell, true);
            default:
                if (grid_.isCave(cell)) slot(cell) = "cave";
        }
    }

    /// The initials of the open sides, which name the cell's picture.
    std::string openSides(Cell cell) const {
        std::string initials;
        for (const Side side : allSides) {
            // The values of Side must match the order of these letters, and allSides must run the
            // same way, because the kinds are named so: a cell open at the top and left is "tl",
            // and there is no "lt".
            if (!grid_.isClosed(cell, side)) initials += "trbl"[static_cast<int>(side)];
        }
        return initials;
    }

    void layBlock(Cell cell) {
        std::string kind = openSides(cell);
        if (kind.empty()) kind = "inner";
        // Only these two have pictures numbered 2 and 3; a number after another name would make
        // put() fail to find the kind.
        const bool hasVariants = kind == "t" || kind == "inner";
        if (hasVariants && cell.noise(1) % cellsPerVariant == 0) kind += cell.noise(2) % 2 ? "2" : "3";
        put(kind, cell);
    }

    void layStretch(Cell cell, const std::string& middle, const std::string& end) {
        if (openSides(cell) != "t")
            grid_.fail(cell, "mud and water lie open to the top, with ground on the other sides");
        // The map's edge is no end: a stretch counts as running on there, so a single cell at the
        // edge is not refused as too narrow.
        const auto endsAt = [&](Side side) {
            return grid_.contains(cell.next(side)) && grid_.at(cell.next(side)) != grid_.at(cell);
        };
        if (endsAt(Side::left) && endsAt(Side::right)) grid_.fail(cell, "mud and water are at least two cells wide");
        // The end picture shows the left bank. The right bank is its mirror image and so becomes
        // an object.
        put(endsAt(Side::left) || endsAt(Side::right) ? end : middle, cell, endsAt(Side::right));
    }

    /// The waves run from the middle of one bank's cell to the middle of the other's.
    void layWater(Cell cell) {
        layStretch(cell, "waterBed", "waterEnd");
        const auto addWaves = [&](double offset) {
            // y is the bottom edge of an object and grows downwards. In a cell whose bottom is at
            // 600, the waves reach down to 530.
            draft_.objects.push_back({"water", cell.left() + offset, cell.bottom() - cellSize + waterDepth});
        };
        const Cell right = cell.next(Side::right);
        if (cell.column == 0) addWaves(-cellSize / 2);
        // Each water cell adds the waves to its right, so the last one before a bank adds none:
        // three cells between banks get two. At the map's edge no bank follows, and the waves run
        // half a cell beyond it.
        if (grid_.at(right) == glyph::water || !grid_.contains(right)) addWaves(cellSize / 2);
    }

    void laySlope(Cell first, bool falls) {
        std::vector<Cell> run;
        // at() is also asked just past the map's right edge. It must give another character there,
        // or the run would not end.
        for (Cell cell = first; grid_.at(cell) == grid_.at(first); cell = cell.next(Side::right)) run.push_back(cell);
        const int length = static_cast<int>(run.size());
        if (!slopeAngles.contains(length)) grid_.fail(first, "a slope is 1, 2 or 4 cells long");
        // The high end of a rising slope is on the right, that of a falling one on the left. The
        // picture rises, so a falling slope is laid mirrored.
        if (!(falls ? grid_.isClosed(first, Side::left) : grid_.isClosed(run.back(), Side::right))) {
            grid_.fail(first, "a slope needs ground at its high end");
        }
        for (const Cell cell : run) {
            if (!grid_.isClosed(cell, Side::bottom)) grid_.fail(cell, "a slope needs ground under it");
        }
        put("slope" + slopeAngles.at(length), first, falls);
        layFoot(run, falls);
    }

    /// Lets the surface of a slope run on into the row below, where that is ground of one kind throughout.
    void layFoot(const std::vector<Cell>& slope, bool falls) {
        const Cell first = slope.front().next(Side::bottom);
        const std::string open = openSides(first);
        const auto fits = [&](Cell cell) {
            const Cell below = cell.next(Side::bottom);
            return grid_.contains(below) && grid_.at(below) == glyph::ground && openSides(below) == open;
        };
        // Feet are drawn only for ground closed on all sides or open just at the bottom. If the
        // row below does not fit, its cells stay unlaid and become ordinary blocks in their turn.
        if ((open.empty() || open == "b") && std::ranges::all_of(slope, fits)) {
            put("foot" + slopeAngles.at(static_cast<int>(slope.size())) + open, first, falls);
        }
    }

    void layCeiling(Cell cell, bool mirrored) {
        if (!grid_.isClosed(cell, Side::top) || !grid_.isClosed(cell, mirrored ? Side::right : Side::left)) {
            grid_.fail(cell, "a sloping ceiling needs ground above it and at its thick end");
        }
        put("ceiling45", cell, mirrored);
    }

    bool touchesCave(Cell cell) const {
        return std::ranges::any_of(allSides, [&](Side side) { return grid_.isCave(cell.next(side)); });
    }

    /// A cell cannot be mirrored, and holds one tile only: what is mirrored or has the cave's wall behind it becomes an
    /// object, which is drawn over the grid.
    void put(const std::string& kind, Cell first, bool mirrored = false) {
        // The kind's width tells how many cells it covers: slope27 is 200 wide and covers two.
        const int length = draft_.kinds.at(kind).size.width / cellSize;
        bool inCave = false;
        for (int step = 0; step < length; ++step) {
            const Cell cell = first.next(Side::right, step);
            laid_.insert(cell);
            if (!touchesCave(cell)) continue;
            inCave = true;
            slot(cell) = "cave";
        }
        if (mirrored || inCave) {
            overlays_.push_back({kind, first.left(), first.bottom(), mirrored});
        } else {
            // A wide tile is named in its first cell only. The slots of its other cells are left
            // as they were.
            slot(first) = kind;
        }
    }

    // The slots lie row by row. The cell must be on the map, or the index would hit another row or
    // leave the grid.
    std::string& slot(Cell cell) { return draft_.grid[cell.row * draft_.cells.width + cell.column]; }

    const Grid& grid_;
    Draft& draft_;
    std::set<Cell> laid_;
    std::vector<Object> overlays_;
};

}  // namespace

void layTerrain(const Grid& grid, Draft& draft) {
    Tiler(grid, draft).layAll();
}

std::vector<Object> scatterScenery(const Grid& grid, const Draft& draft, const std::vector<Object>& things) {
    // A blank leaves the cell bare.
    const std::vector<std::string> meadow{"tuft", "tuft", "tuft", "flowers", "flowers", "mushrooms",
                                          "",     "",     "",     "",        "",        ""};
    const std::vector<std::string> dune{"tuft", "tuft", "tuft", "bones", "skull", "", "", "", "", "", "", "", "", ""};
    // A name that is listed more often is drawn more often: tuft has three of the meadow's twelve
    // entries.
    const auto& choices = draft.row.theme == Theme::grass ? meadow : dune;

    // Boxes are compared from their bottom-left corners, and only what reaches into the lower half
    // of the cell counts. In a cell whose bottom is at 600, a coin that ends at 540 leaves room
    // below it.
    const auto isTaken = [&](Cell cell) {
        return std::ranges::any_of(things, [&](const Object& thing) {
            const Size size = draft.kinds.at(thing.kind).footprint;
            const bool leavesRoom = thing.kind == "hazard" || thing.kind == "sign";
            return !leavesRoom && thing.x < cell.left() + cellSize &&
                   thing.x + thing.width.value_or(size.width) > cell.left() && thing.y > cell.bottom() - cellSize / 2 &&
                   thing.y - size.height < cell.bottom();
        });
    };

    std::vector<Object> scenery;
    for (const Cell cell : grid.cells()) {
        const Cell below = cell.next(Side::bottom);
        const std::string& kind = choices[cell.noise(3) % choices.size()];
        // Slopes, mud and water get no scenery, as the cell must be air and the one below it plain
        // ground.
        const bool isFreeTop = grid.at(cell) == glyph::air && grid.contains(below) && grid.at(below) == glyph::ground;
        if (kind.empty() || !isFreeTop || isTaken(cell)) continue;
        // Keeps the piece within its cell: a tuft is 60 wide and shifts by 0 to 40. No kind in the
        // lists may be wider than a cell. Bones fill all 100, where the added 1 keeps the divisor
        // from being zero.
        const unsigned slack = cellSize - draft.kinds.at(kind).size.width;
        scenery.push_back({kind, cell.left() + cell.noise(4) % (slack + 1), cell.bottom(), cell.noise(5) % 2 == 0});
    }
    return scenery;
}

}  // namespace crag::levelsource
