// Finds a place for every rectangle on a sheet that is as small as may be.
#pragma once

#include <span>
#include <vector>

#include "bake/picture/Image.hpp"

namespace crag::bake {

struct Packing {
    Size size;
    std::vector<Area> places;  ///< In the order of the sizes given.
};

/// Leaves `margin` free all round each rectangle. Throws if they do not fit within `longestSide`.
Packing pack(std::span<const Size> sizes, int margin, int longestSide);

}  // namespace crag::bake
