// How much of the process's memory is in use: what a player's system has to give the game.
#pragma once

namespace crag {

/// Resident memory of this process, in MB.
double residentMegabytes();

}  // namespace crag
