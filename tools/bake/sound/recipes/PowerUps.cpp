// The powers that bend the rules. Tones in loops fit their period a whole number of times.
#include "bake/sound/Recipe.hpp"
#include "bake/sound/kit/Layers.hpp"

namespace crag::bake::sound {
namespace {

using namespace note;

// The order of the arguments decides between falling and rising. The sine and the buzz share one
// pitch curve, wobble included, so they stay in unison; the glide ends 50 ms before the tone does.
Sound changeOfSize(double fromHertz, double toHertz) {
    const Curve pitch = glide(fromHertz, toHertz, 650ms) * wobble(14, 0.09);
    return (sine(700ms, pitch) + buzz(700ms, pitch).lowPass(2000) * 0.3).faded(15ms, 250ms) * 0.5;
}

Sound shrink() {
    // Six notes 105 ms apart put the last one at 525 ms, and it ends at 685 ms, just inside the
    // 700 ms of the slide. A longer list or step would outlast it.
    return (changeOfSize(c6, c4) + arpeggio(mallet, 160ms, 105ms, {g6, e6, c6, g5, e5, c5}) * 0.5)
        .reverberant(300ms, 0.2);
}

Sound grow() {
    return (changeOfSize(c4 / 2, g5) + arpeggio(mallet, 160ms, 105ms, {c4, e4, g4, c5, e5, g5}) * 0.5)
        .reverberant(300ms, 0.2);
}

Sound feather() {
    // The splice turns 3.5 s of noise into a loop of 3 s, in which a wobble at a third of a hertz
    // turns exactly once. The 1.0 matters: 1 / 3 in integers would be 0.
    const Sound breeze = hiss(3500ms, wobble(1.0 / 3, 0.35) * 850, 2.5).spliced(500ms);
    // Eight notes 375 ms apart fill the 3 s loop exactly, so the first follows the last in time.
    // The echo of 281 ms is three quarters of a step and falls between the notes.
    const Sound bells = arpeggio(chime, 1100ms, 375ms, {c6, g5, e6, a5, g6, e6, c6, a5}).echoed(281ms, 0.35);
    // The last bell starts at 2725 ms and rings for 1100, past the end of the loop. Wrapping folds
    // that tail onto the start, where the next round needs it; the bells must therefore be shifted
    // first and wrapped last.
    return breeze * 0.2 + bells.at(100ms).wrapped(3s) * 0.4;
}

Sound shield() {
    // The buzzes at 131 and 132 Hz drift against each other and beat once a second, so twice in
    // the loop. Both make whole numbers of periods in 2 s, 262 and 264.
    const Sound field = buzz(2s, 131) * 0.5 + buzz(2s, 132) * 0.25 + sine(2s, 392) * wobble(3, 0.5) * 0.3;
    const Sound shimmer = sine(2s, wobble(6, 0.01) * 1048) * 0.07 + hiss(2300ms, 2100, 9).spliced(300ms) * 0.08;
    return field + shimmer * wobble(1.5, 0.7);
}

Sound tickTock() {
    // Even beats are the high tick and odd ones the low tock. The number of beats has to be even,
    // or two alike would meet at the seam of the loop.
    const auto escapement = [](int n) {
        const double hertz = n % 2 == 0 ? 980 : 700;
        return click(2600) * 0.3 + knock(110ms, hertz).at(14ms);
    };
    // The reverberation comes before the wrapping so that its tail is folded into the start of the
    // loop too.
    return rhythm(2s, 4, escapement).reverberant(400ms, 0.3).at(250ms).wrapped(2s);
}

/// Time as a flywheel, running down or up.
Sound flywheel(double fromHertz, double toHertz) {
    // One curve moves the buzz, its filter at four times the pitch and the hiss at three times, so
    // all slow down together. From 520 to 55 Hz, the filter falls from 2080 to 220.
    const Curve pitch = glide(fromHertz, toHertz, 750ms);
    return (buzz(750ms, pitch).lowPass(pitch * 4, 2) + hiss(750ms, pitch * 3, 4) * 0.6).faded(60ms, 250ms);
}

Sound clockStop() {
    return (knock(80ms, 800) + chime(900ms, c5) * 0.7 + flywheel(520, 55) * 0.45).reverberant(600ms, 0.3);
}

Sound clockStart() {
    const Sound bell = arpeggio(chime, 400ms, 80ms, {g5, c6});
    // The bells enter at 520 ms, when the flywheel has just begun the 250 ms fade that ends it.
    return (knock(80ms, 800) + flywheel(70, 520) * 0.45 + bell.at(520ms) * 0.55).reverberant(400ms, 0.2);
}

Sound transportStart() {
    const Curve pitch = glide(140, 900, 900ms) * wobble(11, 0.12);
    const Sound swirl = (sine(900ms, pitch) + sine(900ms, pitch * 1.5) * 0.5).faded(90ms, 400ms);
    return (swirl * 0.5 + whoosh(950ms, 300, 2600) * 0.7 + thud(260ms, 70) * 0.6).echoed(120ms, 0.35);
}

Sound vortexTransport() {
    const Sound tunnel = hiss(2300ms, wobble(2, 0.5) * 900, 5).spliced(300ms);
    // The slowest wobble, at 0.5 Hz, makes one cycle in the 2 s loop; anything slower would not
    // close. The second tone is a fifth above the first, 495 to 330 Hz.
    const Sound swirl = sine(2s, wobble(8, 0.1) * wobble(0.5, 0.2) * 330) + sine(2s, wobble(6, 0.08) * 495) * 0.5;
    return tunnel * 0.8 + swirl * 0.3 + buzz(2s, 66) * 0.25;
}

Sound transportArrive() {
    const Sound fall = sine(260ms, glide(1200, 220, 260ms) * wobble(24, 0.08)).faded(15ms, 90ms) * 0.4;
    const Sound pop = thud(160ms, 130) + arpeggio(chime, 480ms, 35ms, {c5, g5, e6}) * 0.45;
    // The pop at 210 ms lands within the last 90 ms of the fall, while that is fading out, so no
    // gap opens between them.
    return (fall + whoosh(300ms, 2600, 500) * 0.6 + pop.at(210ms)).reverberant(500ms, 0.25);
}

Sound empStart() {
    const Sound charge = buzz(160ms, glide(200, 900, 160ms)).lowPass(3000).faded(110ms, 20ms);
    const Sound wave = (buzz(1500ms, glide(260, 48, 900ms)) * wobble(17, 0.6)).struck(5ms) + thud(600ms, 50);
    const Sound arcs = crackle(1100ms, glide(500, 30, 1100ms), 2800).struck();
    // Everything but the charge is shifted together to 140 ms, the moment when the 160 ms charge
    // starts its 20 ms fade. If the charge changes length, this offset has to follow.
    return (charge * 0.3 + (wave.driven(2) + arcs * 0.7 + whoosh(1200ms, 2400, 300) * 0.3).at(140ms))
        .reverberant(600ms, 0.3);
}

Sound empHit() {
    const Sound arc = (buzz(200ms, 120) + crackle(200ms, 900, 2700) * 2).driven(2.5).lowPass(4500).struck();
    const Sound powerDown = buzz(480ms, glide(700, 70, 480ms)).lowPass(1800).struck(20ms);
    return arc + powerDown.at(50ms) * 0.8;
}

}  // namespace

Recipes powerUpRecipes() {
    using enum Loudness;
    using enum Playback;
    return {
        {"shrink", shrink, clear},
        {"grow", grow, clear},
        {"feather", feather, soft, looped},
        {"shield", shield, soft, looped},
        {"tickTock", tickTock, soft, looped},
        {"clockStop", clockStop, clear},
        {"clockStart", clockStart, clear},
        {"transportStart", transportStart, clear},
        {"vortexTransport", vortexTransport, soft, looped},
        {"transportArrive", transportArrive, clear},
        {"empStart", empStart, loud},
        {"empHit", empHit, clear},
    };
}

}  // namespace crag::bake::sound
