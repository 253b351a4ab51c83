// Copies the game's fonts, each with its licence, out of the installed font packages.
#pragma once

#include <vector>

#include "bake/Job.hpp"

namespace crag::bake {

std::vector<Job> fontJobs(const Folders& folders);

}  // namespace crag::bake
