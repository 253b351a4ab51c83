/*
 * Answers questions about the character grid: which cells are ground, which edges are closed, what
 * counts as a cave. The answers rest on filledSides and on at, which also gives a character for
 * places beyond the borders, so callers may look past the edge without a check.
 */
#include "levelsource/Grid.hpp"

#include <fmt/core.h>

namespace crag::levelsource {
namespace {

/// The sides of its cell that a character fills, as the initials of their names.
std::string_view filledSides(char character) {
    switch (character) {
        case glyph::ground:
        case glyph::mud:
        case glyph::water: return "trbl";
        case glyph::rising: return "rb";
        case glyph::falling: return "bl";
        case glyph::ceilingLeft: return "tl";
        case glyph::ceilingRight: return "tr";
        default: return "";
    }
}

bool isThing(char character) {
    return character != glyph::air && character != glyph::cave && filledSides(character).empty();
}

}  // namespace

Cell Cell::next(Side side, int steps) const {
    return {column + steps * ((side == Side::right) - (side == Side::left)),
            row + steps * ((side == Side::bottom) - (side == Side::top))};
}

// Unsigned arithmetic wraps by definition, so the same cell and salt give the same value on every
// run. Different salts give one cell several independent-looking choices.
unsigned Cell::noise(unsigned salt) const {
    unsigned value = column * 0x9E3779B1U + row * 0x85EBCA77U + salt * 0xC2B2AE3DU;
    for (const unsigned factor : {0x7FEB352DU, 0x846CA68BU}) value = (value ^ (value >> 15)) * factor;
    return value ^ (value >> 16);
}

Grid::Grid(std::vector<GridRow> rows, bool roofed) : rows_(std::move(rows)), roofed_(roofed) {
    // Has to come before the loop, because size() reads the first row.
    if (rows_.empty()) throw Fault(1, "there is no grid");
    for (const auto& [line, cells] : rows_) {
        if (std::ssize(cells) != size().width) {
            throw Fault(line, fmt::format("this row has {} cells, the first has {}", cells.size(), size().width));
        }
    }
}

Size Grid::size() const {
    return {static_cast<int>(rows_.front().cells.size()), static_cast<int>(rows_.size())};
}

bool Grid::contains(Cell cell) const {
    return cell.column >= 0 && cell.column < size().width && cell.row >= 0 && cell.row < size().height;
}

char Grid::at(Cell cell) const {
    if (contains(cell)) return rows_[cell.row].cells[cell.column];
    return cell.row < 0 && !roofed_ ? glyph::air : glyph::ground;
}

std::vector<Cell> Grid::cells() const {
    std::vector<Cell> all;
    for (int row = 0; row < size().height; ++row) {
        for (int column = 0; column < size().width; ++column) all.push_back({column, row});
    }
    return all;
}

bool Grid::isGround(Cell cell) const {
    return !filledSides(at(cell)).empty();
}

bool Grid::isClosed(Cell cell, Side side) const {
    // Indexed by Side, this names the neighbour's side that faces the cell: for right it is the
    // neighbour's left. A '/' fills its right and bottom, so it closes the cell to its right but
    // not the one to its left.
    const char facing = "bltr"[static_cast<int>(side)];
    return filledSides(at(cell.next(side))).find(facing) != std::string_view::npos;
}

char Grid::beyondThings(Cell cell, Side side) const {
    while (isThing(at(cell))) cell = cell.next(side);
    return at(cell);
}

bool Grid::isCave(Cell cell) const {
    // The horizontal neighbours decide first, and a cave on one side outweighs air on the other.
    // Only when both ends are ground do the vertical ones count.
    for (const auto& [one, other] : {std::pair{Side::left, Side::right}, {Side::top, Side::bottom}}) {
        const std::string ends{beyondThings(cell, one), beyondThings(cell, other)};
        if (ends.find(glyph::cave) != ends.npos) return true;
        if (ends.find(glyph::air) != ends.npos) return false;
    }
    return false;
}

void Grid::fail(Cell cell, const std::string& text) const {
    // The cell has to lie inside the grid. Columns are reported from 1, so index 3 reads "column 4
    // (x 300)".
    throw Fault(rows_[cell.row].line, fmt::format("column {} (x {}): {}", cell.column + 1, cell.left(), text));
}

}  // namespace crag::levelsource
