// The character grid of a level source, and what its characters say about the ground.
#pragma once

#include <string>
#include <vector>

#include "levelsource/Statement.hpp"

namespace crag::levelsource {

namespace glyph {
constexpr char air = '.', cave = ':', ground = '#', mud = '%', water = '~';
constexpr char rising = '/', falling = '\\', ceilingLeft = 'F', ceilingRight = '7';
}  // namespace glyph

enum class Side { top, right, bottom, left };
constexpr Side allSides[]{Side::top, Side::right, Side::bottom, Side::left};

/// Counted from 0 at the top left.
struct Cell {
    int column = 0;
    int row = 0;

    Cell next(Side side, int steps = 1) const;
    double left() const { return column * cellSize; }
    double bottom() const { return (row + 1) * cellSize; }

    /// Scrambles the cell's place, so that what varies by it changes only where the level does.
    unsigned noise(unsigned salt) const;

    auto operator<=>(const Cell&) const = default;
};

class Grid {
public:
    /// Beyond the left, right and bottom borders lies ground; beyond the top only if the map is `roofed`.
    Grid(std::vector<GridRow> rows, bool roofed);

    Size size() const;
    bool contains(Cell cell) const;
    char at(Cell cell) const;

    /// Row by row.
    std::vector<Cell> cells() const;

    bool isGround(Cell cell) const;

    /// Whether the neighbour on that side covers their whole common edge.
    bool isClosed(Cell cell, Side side) const;

    /// A cell that holds a thing is in a cave if the free cells beside it are.
    bool isCave(Cell cell) const;

    [[noreturn]] void fail(Cell cell, const std::string& text) const;

private:
    /// What lies beyond the things next to the cell.
    char beyondThings(Cell cell, Side side) const;

    std::vector<GridRow> rows_;
    bool roofed_;
};

}  // namespace crag::levelsource
