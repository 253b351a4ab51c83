/*
 * Pairs the names of painted sheets, pictures and an emitter with closures that paint and save
 * them, and pairs board-drawn sheets with the functions that paint into them. Nothing is painted
 * while the lists are built: a painter runs when its job does. The two lists stay apart because a
 * job writes its own output, whereas an addition changes the Frames it is handed.
 */
#include "bake/paint/Painters.hpp"

#include <nlohmann/json.hpp>

#include "bake/paint/Blasts.hpp"
#include "bake/paint/Clouds.hpp"
#include "bake/paint/Emp.hpp"
#include "bake/paint/Fire.hpp"
#include "bake/paint/Flags.hpp"
#include "bake/paint/Night.hpp"
#include "bake/paint/Shield.hpp"
#include "bake/paint/Vortex.hpp"
#include "bake/paint/Water.hpp"
#include "bake/picture/Output.hpp"

namespace crag::bake {

using namespace paint;

std::vector<Job> paintJobs(const Folders& folders) {
    const auto sheet = [&](const std::string& name, std::function<Frames()> frames,
                           Margins margins = Margins::trimmed) {
        // The job outlives this call, so its closure copies the folders, name and painter;
        // references to them would be left dangling.
        return Job{"painted/" + name, [=] { saveSheet(folders, name, frames(), margins); }};
    };
    const auto picture = [&](const std::string& name, Artwork (*artwork)()) {
        return Job{"painted/" + name, [=] { savePicture(folders, name, artwork()); }};
    };
    // The vortex emitter is spelled out as a job because it is saved as JSON and fits neither
    // helper.
    return {
        sheet("cart/carExplosion1", [] { return carExplosion(1); }),
        sheet("cart/carExplosion2", [] { return carExplosion(2); }),
        sheet("cart/carExplosion3", [] { return carExplosion(3); }),
        sheet("grenadeExplosion/grenadeExplosion1", [] { return grenadeExplosion(1); }),
        sheet("grenadeExplosion/grenadeExplosion2", [] { return grenadeExplosion(2); }),
        sheet("grenadeExplosion/grenadeExplosion3", [] { return grenadeExplosion(3); }),
        sheet("rocketExplosion/rocketExplosion", rocketExplosion),
        picture("grenadeExplosion/smokeSpriteSheet", smokeGrid),
        picture("nuclearExplosion/cartoon_mushroom_explosion_transparency", mushroomGrid),

        // The fire pit cuts all three with the description of the first.
        sheet("blaze/blaze1", backBlaze, Margins::kept),
        sheet("blaze/blaze2", vehicleBlaze, Margins::kept),
        sheet("blaze/blaze4", frontBlaze, Margins::kept),

        sheet("special/checkeredFlag", checkeredFlag),
        sheet("checkeredFlag/brokenCheckeredFlag", brokenCheckeredFlag),
        sheet("water/waterMain", openWater),
        sheet("shield/shield", shield),
        sheet("emp/empIcon", empIcon),
        sheet("emp/empDisable", empStrike),
        sheet("vortex/vortex", vortex),
        picture("special/vortex", vortexTile),
        picture("emitters/particle", vortexParticle),
        {"painted/emitters/vortex",
         [=] { saveJson(folders.resources / "images/emitters/vortex.json", vortexEmitter()); }},
        picture("nightMode/blackHeadLight", nightOverlay),
        picture("nightMode/interiorLights", interiorLights),
    };
}

// floodBank and floodIsland read frames already in the sheet, so the drawn ones must be there
// before these run; floodBank throws without a frame called "bank".
Additions paintedAdditions() {
    return {
        {"cannon/rockets", addRocketFlames},
        {"minigun/minigun", addGunfire},
        {"nightMode/nightMode", addDrumFire},
        {"waterLeftGrass/waterLeftGrass", floodBank},
        {"waterLeftRight/waterLeftRight", floodIsland},
    };
}

}  // namespace crag::bake
