// The builders: one for each category that a map may name.
#pragma once

#include "level/Level.hpp"

namespace crag {

const BuilderMap& listOfBuilders();

namespace builders {

// The builders share one signature so that they fit in one table.
void player(Level& level, const Placement& record);
void genericBuilder(Level& level, const Placement& record);
void feather(Level& level, const Placement& record);
void checkeredFlag(Level& level, const Placement& record);
void waterMain(Level& level, const Placement& record);
void endLevel40(Level& level, const Placement& record);
void doubleBuilder(Level& level, const Placement& record);
void fastForward(Level& level, const Placement& record);
void fuelPickup(Level& level, const Placement& record);
void emp(Level& level, const Placement& record);
void emitterBuilder(Level& level, const Placement& record);
void minigun(Level& level, const Placement& record);
void blaze(Level& level, const Placement& record);
void hazard(Level& level, const Placement& record);
// Called once for each tower. The first call with a pairID stores its record and places the left
// tower; the second takes that record out again and connects the two, so a third call starts a new
// pair.
void gondola(Level& level, const Placement& record);
void trampolineBuilder(Level& level, const Placement& record);
void liftBuilder(Level& level, const Placement& record);
void pause(Level& level, const Placement& record);
void words(Level& level, const Placement& record);
void spinningCoin(Level& level, const Placement& record);
void vortex(Level& level, const Placement& record);
void steelDrum(Level& level, const Placement& record);
void shield(Level& level, const Placement& record);
void shrink(Level& level, const Placement& record);
// The record's width sets the number of columns; without a width there are none, and a single half
// brick is laid.
void bridge(Level& level, const Placement& record);
// The slab starts on the ground below the record's position if the property "position" is
// "bottom", otherwise at the position itself.
void crusher(Level& level, const Placement& record);
void grenade(Level& level, const Placement& record);
void newLevelBomb(Level& level, const Placement& record);
void cannon(Level& level, const Placement& record);
void harpoon(Level& level, const Placement& record);

}  // namespace builders
}  // namespace crag
