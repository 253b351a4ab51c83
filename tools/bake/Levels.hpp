#pragma once

#include <vector>

#include "bake/Job.hpp"

namespace crag::bake {

/// Compiles each level source into its map.
std::vector<Job> levelJobs(const Folders& folders);

/// Cuts the pictures that Tiled shows for tiles from the baked sheets, which must be there first.
std::vector<Job> editorPictureJobs(const Folders& folders);

}  // namespace crag::bake
