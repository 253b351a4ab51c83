// The darkness that travels with the vehicle at night, and the lights in its cab.
#pragma once

#include "bake/picture/Sheet.hpp"

namespace crag::bake::paint {

Artwork nightOverlay();
Artwork interiorLights();

}  // namespace crag::bake::paint
