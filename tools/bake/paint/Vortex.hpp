// The vortex, and the swirl of particles as which it travels.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "bake/picture/Sheet.hpp"

namespace crag::bake::paint {

Frames vortex();
/// A still of it, for the tiles that name a plain picture.
Artwork vortexTile();

Artwork vortexParticle();
nlohmann::ordered_json vortexEmitter();

}  // namespace crag::bake::paint
