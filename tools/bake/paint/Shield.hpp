// The shield: a bubble of honeycomb with light running over it.
#pragma once

#include "bake/picture/Sheet.hpp"

namespace crag::bake::paint {

Frames shield();

}  // namespace crag::bake::paint
