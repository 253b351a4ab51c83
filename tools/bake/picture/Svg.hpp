// Renders a vector drawing to pixels.
#pragma once

#include <filesystem>

#include "bake/picture/Image.hpp"

namespace crag::bake {

/// `size` is the drawing's own. It may include files from its folder and below.
Image renderSvg(const std::filesystem::path& file, Size size, int scale);

}  // namespace crag::bake
