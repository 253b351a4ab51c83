// The last steps before a sound becomes a file: clean edges, and a level that suits the rest of the mix.
#pragma once

#include "bake/sound/Recipe.hpp"

namespace crag::bake::sound {

/// The recipe's sound at its loudness, without offset or harsh highs, and starting and ending in silence unless looped.
Sound mastered(const Recipe& recipe);

/// A recording as a loop of that period, as loud as every other track.
Stereo masteredTrack(const Stereo& take, Seconds period);

}  // namespace crag::bake::sound
