// The sounds of building a course, and of the countdowns.
#include "bake/sound/Recipe.hpp"
#include "bake/sound/kit/Layers.hpp"

namespace crag::bake::sound {
namespace {

using namespace note;

// The mallet note g5 carries the pitch; the knock an octave below it, at g4, is over after 50 of
// the 140 ms and so only colours the start.
Sound blip() {
    return mallet(140ms, g5) + knock(50ms, g4) * 0.6;
}

Sound testBlip() {
    return mallet(220ms, a5) + click(1500) * 0.3;
}

Sound blipFinish() {
    return arpeggio(mallet, 180ms, 60ms, {g5, c6}) + whoosh(110ms, 700, 2000) * 0.3;
}

// The pop slides up an octave, from c4 to c5, in its first 40 ms, and the arpeggio enters at 25
// ms, before that slide has ended.
Sound selectOptions() {
    const Sound pop = sine(70ms, glide(c4, c5, 40ms)).struck(3ms);
    return pop + arpeggio(mallet, 170ms, 45ms, {c5, e5, g5}).at(25ms) * 0.7;
}

/// One notch of a ratchet: it comes many times a second while the handle is dragged.
Sound rotate() {
    // The second, lower knock runs from 12 to 42 ms, inside the 45 ms of the first, so it does not
    // lengthen the notch.
    return knock(45ms, 1050) + knock(30ms, 700).at(12ms) * 0.4;
}

Sound moveCancel() {
    // The arpeggio plays this once for each note, so the 5 percent sag and the fade of 0.6 of the
    // length follow whatever note and length it gets: at 130 ms the fade is 78 ms.
    const Instrument grumble = [](Seconds length, double hertz) {
        return buzz(length, glide(hertz, hertz * 0.95, length)).lowPass(1100).faded(6ms, length * 0.6);
    };
    return arpeggio(grumble, 130ms, 120ms, {e4, c4}) + knock(50ms, 300) * 0.4;
}

Sound clockTick() {
    return (knock(70ms, 1250) + mallet(150ms, c6) * 0.6).reverberant(150ms, 0.15);
}

// Both traffic light sounds are built here, so a change to the timbre reaches both. The buzz lies
// an octave under the sine, and the fade out is half the length: 150 ms of 300, or 375 ms of 750.
Sound startSignal(Seconds length, double hertz) {
    const Sound tone = sine(length, hertz) + buzz(length, hertz / 2).lowPass(2200) * 0.5;
    return (tone.faded(6ms, length / 2) + click(1800) * 0.6).reverberant(400ms, 0.2);
}

Sound trafficLights() {
    return startSignal(300ms, c5);
}

Sound trafficLightsFinish() {
    return startSignal(750ms, c6) + chime(800ms, g6) * 0.3;
}

}  // namespace

Recipes interfaceRecipes() {
    using enum Loudness;
    return {
        {"blip", blip, soft},
        {"testBlip", testBlip, soft},
        {"blipFinish", blipFinish, soft},
        {"selectOptions", selectOptions, soft},
        {"rotate", rotate, faint},
        {"moveCancel", moveCancel, soft},
        {"clockTick", clockTick, soft},
        {"trafficLights", trafficLights, clear},
        {"trafficLightsFinish", trafficLightsFinish, clear},
    };
}

}  // namespace crag::bake::sound
