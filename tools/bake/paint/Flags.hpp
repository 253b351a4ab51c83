// The goal flags, waving in the wind.
#pragma once

#include "bake/picture/Sheet.hpp"

namespace crag::bake::paint {

Frames checkeredFlag();
/// Charred and in tatters; followed by the frames of its smoke.
Frames brokenCheckeredFlag();

}  // namespace crag::bake::paint
