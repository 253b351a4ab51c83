// Synthesises the sound effects and the engine loops from their recipes.
#pragma once

#include <vector>

#include "bake/Job.hpp"

namespace crag::bake {

std::vector<Job> soundEffectJobs(const Folders& folders);

}  // namespace crag::bake
