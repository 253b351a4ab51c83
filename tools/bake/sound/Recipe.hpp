// How one sound effect is made and how loud it is meant to be, and the families that the effects come in.
#pragma once

#include <string>
#include <vector>

#include "bake/sound/kit/Sound.hpp"

namespace crag::bake::sound {

/// The strength of a sound's loudest moment, in decibels below full scale. At the default volumes the music and the
/// engine each come to about -27, so every effect stands clear of them.
enum class Loudness {
    faint = -24,   ///< Clicks that come many times a second.
    engine = -21,  ///< The default engine volume takes another 5 off.
    soft = -19,    ///< Heard often, or for long.
    clear = -16,
    loud = -13,  ///< Blasts and crashes.
};

enum class Playback { once, looped };

struct Recipe {
    std::string key;  ///< What the game plays it by, and its file's name.
    Sound (*make)();
    Loudness loudness;
    Playback playback = Playback::once;
};

using Recipes = std::vector<Recipe>;

Recipes engineRecipes();
Recipes harpoonRecipes();
Recipes interfaceRecipes();
Recipes mechanismRecipes();
Recipes pickupRecipes();
Recipes powerUpRecipes();
Recipes weaponRecipes();

}  // namespace crag::bake::sound
