// The raw stuff of sounds: tones and noises, steady and of about equal strength, waiting to be shaped.
#pragma once

#include "bake/sound/kit/Sound.hpp"

namespace crag::bake::sound {

Sound sine(Seconds length, const Curve& hertz);

/// A rounded sawtooth: the first dozen harmonics.
Sound buzz(Seconds length, const Curve& hertz);

/// Noise about a frequency: breathy at a resonance of 1, nearly a whistle at 20.
/// Like every noise here it is seeded by its length, so that each bake makes the same one.
Sound hiss(Seconds length, const Curve& hertz, double resonance = 1);

/// Noise below a frequency.
Sound rumble(Seconds length, const Curve& hertz);

/// Pops at random moments, ringing about a frequency: sparks, grit, splinters.
Sound crackle(Seconds length, const Curve& popsPerSecond, const Curve& hertz);

}  // namespace crag::bake::sound
