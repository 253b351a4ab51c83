/*
 * Makes tones and noises by sampling curves that carry state, a phase or a random engine, from one
 * call to the next. Such curves hold references to locals and are used up on the spot. The noises
 * are then filtered and brought to a common level.
 */
#include "bake/sound/kit/Sources.hpp"

#include <cmath>
#include <numbers>
#include <random>

namespace crag::bake::sound {
namespace {

constexpr double noiseRms = 0.4;

/// Numbers from 0 to 1. The standard fixes what its engines give, but not what its distributions make of that.
class Dice {
public:
    // The seed is the length in samples, so two noises of equal length draw the same numbers.
    // Layers that should differ need different lengths.
    explicit Dice(Seconds seed) : engine_(static_cast<std::mt19937::result_type>(samplesIn(seed))) {}

    double roll() { return static_cast<double>(engine_()) / std::mt19937::max(); }
    double rollSigned() { return 2 * roll() - 1; }

private:
    std::mt19937 engine_;
};

Sound white(Seconds length) {
    Dice dice(length);
    return sampled(length, Curve([&](Seconds) { return dice.rollSigned(); }));
}

/// Makes up for the power that a narrower band lacks, so that a sweep keeps its strength.
Sound evened(const Sound& noise, const Curve& hertz) {
    // The power of filtered noise grows with its frequency, so the gain falls with the root: a
    // sweep from 1600 to 400 Hz ends with twice the gain. Only the shape matters here, as the next
    // step sets the level.
    const Sound even = noise * Curve([&](Seconds time) { return 1 / std::sqrt(hertz(time)); });
    return even * (noiseRms / even.rms());
}

}  // namespace

Sound sine(Seconds length, const Curve& hertz) {
    double phase = 0;
    return sampled(length, Curve([&](Seconds time) {
                       const double now = std::sin(phase);
                       // Adding up the phase keeps the wave unbroken while the pitch moves; a sine
                       // of pitch times time would jump.
                       phase += 2 * std::numbers::pi * hertz(time) / sampleRate;
                       return now;
                   }));
}

Sound buzz(Seconds length, const Curve& hertz) {
    constexpr int harmonics = 12;
    Sound tone;
    for (int n = 1; n <= harmonics; ++n) tone += sine(length, hertz * n) * (0.7 / n);
    return tone;
}

Sound hiss(Seconds length, const Curve& hertz, double resonance) {
    return evened(white(length).bandPass(hertz, resonance).lowPass(hertz * 2), hertz);
}

Sound rumble(Seconds length, const Curve& hertz) {
    return evened(white(length).lowPass(hertz), hertz);
}

Sound crackle(Seconds length, const Curve& popsPerSecond, const Curve& hertz) {
    Dice dice(length);
    // At 300 pops a second, each sample has a chance of 300 in 44100. A pop is a single sample of
    // random sign and strength, which the filter makes ring.
    const Curve pop(
        [&](Seconds time) { return dice.roll() < popsPerSecond(time) / sampleRate ? dice.rollSigned() : 0; });
    const Sound pops = sampled(length, pop).bandPass(hertz, 2.5).lowPass(hertz * 2);
    // Scaled by peak, since sparse pops have little average power. At least one pop must have
    // fallen, or this divides by zero.
    return pops * (1 / pops.peak());
}

}  // namespace crag::bake::sound
