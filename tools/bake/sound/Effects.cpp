/*
 * Makes one job for each recipe of the listed families, and leaves the synthesis, mastering and
 * writing until that job runs.
 */
#include "bake/sound/Effects.hpp"

#include "bake/sound/Mastering.hpp"
#include "bake/sound/Wav.hpp"

namespace crag::bake {

std::vector<Job> soundEffectJobs(const Folders& folders) {
    using namespace sound;
    std::vector<Job> jobs;
    for (const Recipes& family : {engineRecipes(), harpoonRecipes(), interfaceRecipes(), mechanismRecipes(),
                                  pickupRecipes(), powerUpRecipes(), weaponRecipes()}) {
        for (const Recipe& recipe : family) {
            const auto name = "sounds/" + recipe.key;
            // The job copies the recipe, since the families are gone when the loop ends.
            jobs.push_back({name, [=] { writeWav(mastered(recipe), folders.resources / (name + ".wav")); }});
        }
    }
    return jobs;
}

}  // namespace crag::bake
