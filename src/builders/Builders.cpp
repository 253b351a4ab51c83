/*
 * Ties category names to the functions that build them. The keys are plain strings, so the
 * compiler does not notice one that differs from the category in a map; the functions are checked
 * against Builders.hpp.
 */
#include "builders/Builders.hpp"

namespace crag {

// The table is made on the first call and then lives until the program ends, so callers may keep
// the reference. A new builder needs its declaration in Builders.hpp and a row here; without the
// row it compiles but cannot be found by name.
const BuilderMap& listOfBuilders() {
    static const BuilderMap all{
        {"player", builders::player},

        // Scenery
        {"genericBuilder", builders::genericBuilder},
        {"doubleBuilder", builders::doubleBuilder},
        {"waterMain", builders::waterMain},
        {"hazard", builders::hazard},
        {"words", builders::words},
        {"trampolineBuilder", builders::trampolineBuilder},
        {"steelDrum", builders::steelDrum},

        // Pickups, and what ends a level
        {"checkeredFlag", builders::checkeredFlag},
        {"fuelPickup", builders::fuelPickup},
        {"spinningCoin", builders::spinningCoin},
        {"endLevel40", builders::endLevel40},
        {"newLevelBomb", builders::newLevelBomb},

        // Mechanisms
        {"crusher", builders::crusher},
        {"liftBuilder", builders::liftBuilder},
        {"gondola", builders::gondola},
        {"bridge", builders::bridge},
        {"emitterBuilder", builders::emitterBuilder},

        // Weapons
        {"harpoon", builders::harpoon},
        {"cannon", builders::cannon},
        {"minigun", builders::minigun},
        {"grenade", builders::grenade},
        {"blaze", builders::blaze},

        // Power-ups
        {"fastForward", builders::fastForward},
        {"feather", builders::feather},
        {"shrink", builders::shrink},
        {"shield", builders::shield},
        {"pause", builders::pause},
        {"vortex", builders::vortex},
        {"emp", builders::emp},
    };
    return all;
}

}  // namespace crag
