#pragma once

#include "levelsource/Draft.hpp"

namespace crag::levelsource {

/// The horizon, which stands still behind everything, and clouds that drift by with the far parallax layer.
std::vector<Object> distantScenery(const Draft& draft);

}  // namespace crag::levelsource
