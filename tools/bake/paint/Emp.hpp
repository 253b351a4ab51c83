// The EMP: a crackling orb, and the discharge over whatever it strikes.
#pragma once

#include "bake/picture/Sheet.hpp"

namespace crag::bake::paint {

Frames empIcon();
Frames empStrike();

}  // namespace crag::bake::paint
