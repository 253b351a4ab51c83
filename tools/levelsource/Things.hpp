// Everything on a course but its ground: the things of the grid, of the object lines, and the offered pieces.
#pragma once

#include "levelsource/Draft.hpp"
#include "levelsource/Grid.hpp"

namespace crag::levelsource {

/// Fails unless the map can use a kind of that name.
const Kind& kindNamed(const Statement& statement, const Draft& draft, const std::string& name);

/// What the character in a cell stands for. Fails if it stands for nothing.
Object thingInCell(const Grid& grid, Cell cell, const Draft& draft);

/// What an object line puts on the course. `earlier` is what stands there already.
std::vector<Object> thingsOfLine(Statement line, const Draft& draft, const std::vector<Object>& earlier);

/// The pieces of an `offer` line.
std::vector<Object> offersOfLine(Statement line, const Draft& draft);

}  // namespace crag::levelsource
