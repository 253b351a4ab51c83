/*
 * Adds the palette to the screen, then a design piece for each record that the inventory already
 * lists as placed.
 */
#include "editor/DesignScreen.hpp"

#include "editor/DesignPiece.hpp"
#include "editor/Palette.hpp"
#include "level/Level.hpp"

namespace crag {

void addDesignScreen(Level& level, UserPieces& pieces) {
    level.layers.controls->add<Palette>({}, level, pieces);
    for (const PlacedPiece& piece : pieces.returnUserTable()) DesignPiece::create(level, pieces, piece);
}

}  // namespace crag
