// Chooses the pictures of the ground.
#pragma once

#include "levelsource/Draft.hpp"
#include "levelsource/Grid.hpp"

namespace crag::levelsource {

/// Gives every ground and cave cell the tile that suits its neighbours.
void layTerrain(const Grid& grid, Draft& draft);

/// Light scenery for flat ground under the open sky, clear of the `things` of the course.
std::vector<Object> scatterScenery(const Grid& grid, const Draft& draft, const std::vector<Object>& things);

}  // namespace crag::levelsource
