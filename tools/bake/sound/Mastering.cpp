#include "bake/sound/Mastering.hpp"

#include <algorithm>
#include <cmath>

namespace crag::bake::sound {
namespace {

constexpr double effectCeiling = 0.65;  ///< Leaves room for the music and the engine to sound at the same time.
constexpr double trackCeiling = 0.8;    ///< Leaves room for what lossy coding adds to a peak.
constexpr double trackDecibels = -20;   ///< RMS over the whole track. The default music volume takes another 7 off.

double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

/// Leaves the sound as it is up to 70 % of `ceiling`, and bends the rare peak above that to stay under it.
Sound limited(const Sound& sound, double ceiling) {
    const double knee = 0.7 * ceiling;
    const double room = ceiling - knee;
    std::vector<double> samples(sound.samples().begin(), sound.samples().end());
    for (double& sample : samples) {
        const double excess = std::abs(sample) - knee;
        if (excess > 0) sample = std::copysign(knee + room * std::tanh(excess / room), sample);
    }
    return Sound(std::move(samples));
}

/// Without offset, and dull above `topHertz`. It runs on a little longer than the sound, while the filters settle.
Sound bandLimited(const Sound& sound, double topHertz) {
    return sound.lasting(sound.length() + 200ms).highPass(30).lowPass(topHertz);
}

/// Without the end that nobody hears, which would keep a channel busy.
Sound trimmed(const Sound& sound) {
    const double silence = sound.peak() * gainOf(-54);
    const auto samples = sound.samples();
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](double s) { return std::abs(s) > silence; });
    return sound.lasting(timeOf(static_cast<std::size_t>(samples.rend() - last)) + 10ms).faded(0.2ms, 10ms);
}

/// The RMS of the strongest moment, leaving out the deep bass, which ears and small speakers make little of.
double loudestMoment(const Sound& sound) {
    constexpr auto moment = 80ms;
    const Sound heard = sound.highPass(120);
    const auto samples = heard.samples();
    const auto window = samplesIn(moment);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

}  // namespace

Sound mastered(const Recipe& recipe) {
    const Sound raw = recipe.make();
    const Sound banded = bandLimited(raw, 7500);
    const Sound clean = recipe.playback == Playback::looped ? banded.wrapped(raw.length()) : trimmed(banded);
    return limited(clean * (gainOf(static_cast<double>(recipe.loudness)) / loudestMoment(clean)), effectCeiling);
}

Stereo masteredTrack(const Stereo& take, Seconds period) {
    Stereo loop = take;
    for (Sound& side : loop) side = bandLimited(side.faded(1ms, 200ms), 13000).wrapped(period);
    const double rms = std::hypot(loop.front().rms(), loop.back().rms()) / std::sqrt(2.0);
    for (Sound& side : loop) {
        // Lossy coding errs differently at the two ends, and least where it is quiet. The downbeat hides the dip.
        side = limited(side * (gainOf(trackDecibels) / rms), trackCeiling).faded(2ms, 4ms);
    }
    return loop;
}

}  // namespace crag::bake::sound
