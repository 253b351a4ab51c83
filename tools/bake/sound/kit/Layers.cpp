/*
 * Sums a few sine tones and noises, each with its own envelope, into the sounds of blows, air and
 * explosions. The tuned and metallic ones share one helper that adds up partials, and the arpeggio
 * is a rhythm whose beats are notes.
 */
#include "bake/sound/kit/Layers.hpp"

namespace crag::bake::sound {
namespace {

/// One way in which a struck body rings, each figure relative to the lowest.
struct Mode {
    double pitch;
    double strength;
    double life;
};

// Each partial has its own envelope and length, so high ones can stop early while the longest sets
// the total. In a 30 ms knock at 820 Hz, the third mode is a 2214 Hz tone of 12 ms.
Sound ringing(Seconds length, double hertz, std::initializer_list<Mode> modes) {
    Sound body;
    for (const Mode& mode : modes) body += sine(length * mode.life, hertz * mode.pitch).struck() * mode.strength;
    return body;
}

}  // namespace

Sound click(double hertz) {
    return hiss(14ms, hertz).struck(0.4ms);
}

Sound thud(Seconds length, double hertz) {
    // Starts at 2.6 times the pitch, arrives after a third of the length and then holds.
    return sine(length, glide(hertz * 2.6, hertz, length / 3)).struck(2ms);
}

Sound knock(Seconds length, double hertz) {
    return ringing(length, hertz, {{1, 1, 1}, {1.58, 0.5, 0.6}, {2.7, 0.35, 0.4}}) + click(hertz * 2) * 0.6;
}

Sound mallet(Seconds length, double hertz) {
    return ringing(length, hertz, {{1, 1, 1}, {2, 0.18, 0.6}, {4, 0.2, 0.25}});
}

Sound chime(Seconds length, double hertz) {
    // The second mode lies so close to the first that the two beat slowly, about 4 times a second
    // at 1000 Hz.
    return ringing(length, hertz, {{1, 1, 1}, {1.004, 0.3, 0.9}, {2, 0.3, 0.6}, {2.76, 0.16, 0.3}});
}

Sound clang(Seconds length, double hertz) {
    return ringing(length, hertz,
                   {{1, 0.5, 1},
                    {1.47, 0.45, 0.8},
                    {2.09, 0.4, 0.7},
                    {2.56, 0.3, 0.5},
                    {3.39, 0.2, 0.4},
                    {4.4, 0.1, 0.25}}) +
           click(2500) * 0.7;
}

Sound whoosh(Seconds length, double fromHertz, double toHertz) {
    // The two fades fill the whole length, so the sound swells to a single crest at 30% and never
    // holds.
    return hiss(length, glide(fromHertz, toHertz, length), 2.5).faded(length * 0.3, length * 0.7);
}

Sound blast(Seconds length, double punchHertz) {
    const Sound crack = hiss(length / 12, 1800, 0.6).struck();
    const Sound punch = thud(length / 2.5, punchHertz);
    const Sound roar = rumble(length, glide(2400, 140, length * 0.6)).struck(4ms);
    return (crack * 0.7 + punch * 0.8 + roar * 1.3).driven(2.2);
}

Sound arpeggio(Instrument instrument, Seconds ring, Seconds step, std::initializer_list<double> notes) {
    const auto count = static_cast<int>(notes.size());
    // The length cancels the count, so note n starts at exactly n steps.
    return rhythm(step * count, count, [&](int n) { return instrument(ring, notes.begin()[n]); });
}

Sound rhythm(Seconds length, int count, const std::function<Sound(int)>& beat) {
    Sound beats;
    // Nothing is trimmed: the last beat rings on past `length`, and a loop has to wrap it.
    for (int n = 0; n < count; ++n) beats += beat(n).at(length * n / count);
    return beats;
}

}  // namespace crag::bake::sound
