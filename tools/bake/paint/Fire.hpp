// Everything that burns: the fire pit, the steel drum, rocket motors and the muzzle of the minigun.
#pragma once

#include "bake/picture/Sheet.hpp"

namespace crag::bake::paint {

Frames backBlaze();
Frames frontBlaze();
Frames vehicleBlaze();

void addDrumFire(Frames& frames);
/// Lights the motors of the drawn "guidedRocket" and "poweredRocket".
void addRocketFlames(Frames& frames);
/// The muzzle flash and the puff where a bullet strikes.
void addGunfire(Frames& frames);

}  // namespace crag::bake::paint
