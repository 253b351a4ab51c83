// Renders the scores into looping tracks.
#pragma once

#include <vector>

#include "bake/Job.hpp"

namespace crag::bake {

std::vector<Job> musicJobs(const Folders& folders);

}  // namespace crag::bake
