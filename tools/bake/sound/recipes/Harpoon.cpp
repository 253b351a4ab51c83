// The harpoon, from unfolding to cutting loose.
#include "bake/sound/Recipe.hpp"
#include "bake/sound/kit/Layers.hpp"

namespace crag::bake::sound {
namespace {

// The motor completes whole cycles in the second, 190 on average for the buzz, 1140 for the sine
// and 4 for the wobble, so the loop's ends meet. An even number of teeth keeps the two pitches
// alternating across the seam.
Sound harpoonSwivel() {
    const Sound motor = buzz(1s, wobble(4, 0.012) * 190) * 0.5 + sine(1s, 1140) * 0.06;
    const Sound teeth = rhythm(1s, 24, [](int n) { return knock(30ms, n % 2 == 0 ? 820 : 700); });
    return motor + teeth.wrapped(1s) * 0.35;
}

/// The head slides out for half a second, and locks.
Sound harpoonExtrude() {
    const Sound slide = hiss(500ms, glide(900, 2300, 500ms), 7) + buzz(500ms, glide(130, 210, 500ms)) * 0.4;
    // The lock strikes at 470 ms, while the slide is still fading towards its end at 500 ms.
    return slide.faded(60ms, 80ms) * 0.5 + (clang(200ms, 740) + thud(80ms, 160) * 0.6).at(470ms);
}

Sound harpoonShoot() {
    const Sound air = hiss(260ms, glide(2600, 700, 260ms)).struck();
    // The gain swings between 0.3 and 1.7, 42 times a second, which makes the line flutter.
    const Sound line = whoosh(480ms, 2200, 1100) * wobble(42, 0.7);
    return (thud(200ms, 95) + air * 1.3 + clang(120ms, 430) * 0.5 + line * 0.3).driven(1.6);
}

Sound harpoonHit() {
    const Sound quiver = (buzz(520ms, 170).lowPass(1200) * wobble(21, 0.8)).struck(10ms);
    return (thud(170ms, 90) + clang(260ms, 480) + crackle(160ms, 300, 1700).struck() + quiver * 0.4).driven(1.6);
}

Sound slackChain(int links) {
    // The remainder scatters the pitches instead of letting them fall steadily: 1150, 1020, 890,
    // 760, then back up to 1030. Strength goes 1, 1/2, 1/3 and so on. Each link rings for 80 ms
    // but the next comes after 55, so they overlap.
    return rhythm(links * 55ms, links, [](int n) { return clang(80ms, 1150 - n * 130 % 400) * (1.0 / (n + 1)); });
}

Sound harpoonCut() {
    const Sound snip = clang(50ms, 1400) + hiss(70ms, 3000, 2).struck();
    const Sound lash = buzz(240ms, glide(420, 140, 240ms)).lowPass(1800).struck();
    return snip + lash.at(25ms) * 0.8 + slackChain(4).at(110ms) * 0.4;
}

Sound harpoonBreak() {
    // The last of the seven links starts at 420 ms and ends at 500; the reverberation adds its 300
    // ms after that.
    return (clang(420ms, 560) + blast(180ms, 130) * 0.8 + slackChain(7).at(90ms) * 0.7).reverberant(300ms, 0.2);
}

/// One link over the winch: over before the next, which follows in a tenth of a second.
Sound link(double firstHertz, double secondHertz) {
    return clang(60ms, firstHertz) * 0.7 + clang(75ms, secondHertz).at(30ms) + knock(40ms, 330) * 0.5;
}

// Steps up in pitch, where harpoonChainDown steps down.
Sound harpoonChain() {
    return link(880, 1090);
}

Sound harpoonChainDown() {
    return link(800, 640);
}

/// A launcher that cannot stand winds down and topples.
Sound harpoonFail() {
    // The fade begins at 320 ms, so the motor is already dying when the topple comes in at 480.
    const Sound motor = (buzz(620ms, glide(300, 85, 620ms)).lowPass(1300) * wobble(13, 0.6)).faded(20ms, 300ms);
    const Sound topple = clang(300ms, 250) + thud(160ms, 85);
    return clang(160ms, 390) + motor * 0.55 + topple.at(480ms) * 0.8;
}

}  // namespace

Recipes harpoonRecipes() {
    using enum Loudness;
    // The swivel alone loops, so it alone must join end to start; the others take the default of
    // playing once.
    return {
        {"harpoonSwivel", harpoonSwivel, soft, Playback::looped},
        {"harpoonExtrude", harpoonExtrude, soft},
        {"harpoonShoot", harpoonShoot, clear},
        {"harpoonHit", harpoonHit, clear},
        {"harpoonCut", harpoonCut, clear},
        {"harpoonBreak", harpoonBreak, clear},
        {"harpoonChain", harpoonChain, faint},
        {"harpoonChainDown", harpoonChainDown, faint},
        {"harpoonFail", harpoonFail, clear},
    };
}

}  // namespace crag::bake::sound
