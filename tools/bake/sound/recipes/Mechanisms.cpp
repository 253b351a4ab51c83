// The moving parts of a course.
#include "bake/sound/Recipe.hpp"
#include "bake/sound/kit/Layers.hpp"

namespace crag::bake::sound {
namespace {

/// One brick working loose. A crossing sets off a run of these.
Sound bridge() {
    const Sound grit = crackle(380ms, glide(500, 40, 380ms), 1400).struck(8ms);
    const Sound tumble = knock(70ms, 410).at(70ms) * 0.5 + knock(60ms, 330).at(150ms) * 0.3;
    return (knock(110ms, 240) + tumble + grit * 1.5 + rumble(300ms, 500).struck(6ms) * 0.8).driven(1.5);
}

Sound thump() {
    const Sound slab = thud(420ms, 55) + rumble(450ms, glide(1100, 130, 300ms)).struck(2ms) + clang(380ms, 165) * 0.7;
    const Sound dust = crackle(500ms, 90, 1500).struck(30ms);
    return (slab.driven(2.5) + dust.at(60ms) * 0.3).reverberant(450ms, 0.25);
}

Sound gondola() {
    // The tones and wobbles must complete whole periods in the 2 s loop, or its seam would click:
    // 82 Hz makes 164, 492 Hz makes 984, and the wobble at 2 Hz makes 4.
    const Sound drive = buzz(2s, 82) * wobble(2, 0.2) + sine(2s, wobble(1, 0.01) * 492) * 0.12;
    // Noise has no period to fit, so it is made 200 ms too long and the splice uses up that
    // surplus, which leaves the 2 s of the other layers. The wobble comes after the splice and
    // fits by itself, with 8 cycles.
    const Sound cable = hiss(2200ms, 900, 3).spliced(200ms) * wobble(4, 0.4);
    const Sound rollers = rhythm(2s, 4, [](int) { return clang(110ms, 360) + clang(90ms, 430).at(110ms) * 0.6; });
    return drive * 0.45 + cable * 0.25 + rollers.at(100ms).wrapped(2s) * 0.5;
}

Sound trampoline() {
    // The one curve sets both the pitch and, times 3.5, the filter, so the tone stays equally
    // bright as it rises: 120 Hz is filtered at 420 and 330 Hz at 1155.
    const Curve spring = glide(120, 330, 260ms) * wobble(19, glide(0.2, 0.04, 550ms));
    const Sound boing = buzz(620ms, spring).lowPass(spring * 3.5, 3).struck(8ms);
    return boing + thud(130ms, 85) * 0.8 + click(700) * 0.5;
}

Sound speedUp() {
    // The fade out takes the last 420 of 600 ms, so the rev is already sinking from 180 ms on
    // while its pitch climbs until 450 ms.
    const Sound rev = buzz(600ms, glide(130, 620, 450ms)).lowPass(glide(700, 3200, 450ms), 2).faded(20ms, 420ms);
    return rev * 0.5 + whoosh(700ms, 500, 3400) + thud(130ms, 100) * 0.7;
}

}  // namespace

Recipes mechanismRecipes() {
    using enum Loudness;
    return {
        {"bridge", bridge, soft},          {"thump", thump, loud},      {"gondola", gondola, soft, Playback::looped},
        {"trampoline", trampoline, clear}, {"speedUp", speedUp, clear},
    };
}

}  // namespace crag::bake::sound
