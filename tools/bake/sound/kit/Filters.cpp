// The operations of Sound that change its colour.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/kit/Sound.hpp"

namespace crag::bake::sound {
namespace {

struct Bands {
    double low;
    double middle;
    double high;
};

/// A two-pole state-variable filter, in the trapezoidal form that stays stable while its frequency is swept.
Sound filtered(const Sound& sound, const Curve& hertz, double resonance, double Bands::*wanted) {
    const double damping = 1 / resonance;
    double first = 0;
    double second = 0;
    std::vector<double> out;
    for (const double in : sound.samples()) {
        const double rate = std::tan(std::numbers::pi * hertz(timeOf(out.size())) / sampleRate);
        const double high = (in - (damping + rate) * first - second) / (1 + rate * (damping + rate));
        const double middle = first + rate * high;
        const double low = second + rate * middle;
        first = middle + rate * high;
        second = low + rate * middle;
        out.push_back(Bands{low, middle * damping, high}.*wanted);
    }
    return Sound(std::move(out));
}

/// The sound going round a delay line: later by `delay`, and then again and again.
Sound recirculated(const Sound& sound, Seconds delay, double feedback) {
    constexpr double brightness = 0.45;
    const auto in = sound.samples();
    const auto lag = samplesIn(delay);
    std::vector<double> out(in.size());
    double dulled = 0;
    for (std::size_t i = lag; i < out.size(); ++i) {
        dulled += brightness * (in[i - lag] + out[i - lag] - dulled);
        out[i] = dulled * feedback;
    }
    return Sound(std::move(out));
}

/// An all-pass filter: smears echoes in time and leaves their colour alone.
Sound diffused(const Sound& sound, Seconds delay) {
    constexpr double gain = 0.6;
    const auto in = sound.samples();
    const auto lag = samplesIn(delay);
    std::vector<double> out(in.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = -gain * in[i] + (i < lag ? 0 : in[i - lag] + gain * out[i - lag]);
    }
    return Sound(std::move(out));
}

constexpr double inaudible = 0.001;

}  // namespace

Sound Sound::lowPass(const Curve& hertz, double resonance) const {
    return filtered(*this, hertz, resonance, &Bands::low);
}

Sound Sound::highPass(const Curve& hertz) const {
    return filtered(*this, hertz, flat, &Bands::high);
}

Sound Sound::bandPass(const Curve& hertz, double resonance) const {
    return filtered(*this, hertz, resonance, &Bands::middle);
}

Sound Sound::driven(double amount) const {
    Sound thick = *this * (amount / peak());
    for (double& sample : thick.samples_) sample = std::tanh(sample) / std::tanh(amount);
    return thick;
}

Sound Sound::echoed(Seconds delay, double feedback) const {
    const double repeats = std::log(inaudible) / std::log(feedback);
    return *this + recirculated(lasting(length() + delay * repeats), delay, feedback);
}

Sound Sound::reverberant(Seconds tail, double wet) const {
    const Sound dry = lasting(length() + tail);
    Sound wash;
    // The delays share no factor, or their echoes would pile up into a note.
    for (const Seconds delay : {23.3ms, 29.3ms, 31.7ms, 37.3ms, 41.9ms, 47.9ms}) {
        wash += recirculated(dry, delay, std::pow(inaudible, delay / tail));
    }
    for (const Seconds delay : {8.9ms, 5.3ms, 1.7ms}) wash = diffused(wash, delay);
    return dry + wash * (wet * dry.rms() / wash.rms());
}

}  // namespace crag::bake::sound
