// The pictures that are computed rather than drawn: fire, smoke, blasts, force fields, cloth, water and light.
#pragma once

#include <vector>

#include "bake/Job.hpp"
#include "bake/picture/Board.hpp"

namespace crag::bake {

/// One job a sheet or picture, named "painted/" and its path.
std::vector<Job> paintJobs(const Folders& folders);

/// The painted frames of sheets whose other frames are drawn on a board.
Additions paintedAdditions();

}  // namespace crag::bake
