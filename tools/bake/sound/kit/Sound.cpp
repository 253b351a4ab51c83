/*
 * Holds the sample arithmetic beneath the recipes: lengths, levels, mixing, envelopes and loops.
 * Envelopes are gain curves multiplied over the samples, so a strike is a fade times a decay, and
 * a splice is a fade folded over by wrapping.
 */
#include "bake/sound/kit/Sound.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace crag::bake::sound {
namespace {

/// Climbs from 0 to 1 over the first and falls back over the last stretch of `length`, in straight lines.
double trapezium(Seconds time, Seconds length, Seconds in, Seconds out) {
    // The lower slope wins. Where the fades together exceed the length, they cross below 1 and
    // full gain is never reached.
    return std::clamp(std::min(time / in, (length - time) / out), 0.0, 1.0);
}

// Level at both ends, so fades have no corners: 0.25 gives about 0.16, and 0.5 stays 0.5.
double eased(double share) {
    return share * share * (3 - 2 * share);
}

}  // namespace

std::size_t samplesIn(Seconds duration) {
    // Rounding lets a length from timeOf return to the same count, where truncation could lose a
    // sample.
    return static_cast<std::size_t>(std::lround(duration.count() * sampleRate));
}

Seconds timeOf(std::size_t sample) {
    return Seconds(static_cast<double>(sample) / sampleRate);
}

double Sound::peak() const {
    double highest = 0;
    for (const double sample : samples_) highest = std::max(highest, std::abs(sample));
    return highest;
}

double Sound::rms() const {
    const double energy = std::inner_product(samples_.begin(), samples_.end(), samples_.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(samples_.size()));
}

Sound& Sound::operator+=(const Sound& other) {
    samples_.resize(std::max(samples_.size(), other.samples_.size()));
    for (std::size_t i = 0; i < other.samples_.size(); ++i) samples_[i] += other.samples_[i];
    return *this;
}

Sound Sound::at(Seconds start) const {
    Sound later = *this;
    later.samples_.insert(later.samples_.begin(), samplesIn(start), 0.0);
    return later;
}

Sound Sound::lasting(Seconds duration) const {
    Sound resized = *this;
    resized.samples_.resize(samplesIn(duration));
    return resized;
}

Sound Sound::struck(Seconds attack) const {
    constexpr double lastGain = 0.015;
    // The decay passes 0.12 halfway and ends at 0.015, not at zero; the fade over the last quarter
    // closes that gap.
    return faded(attack, length() / 4) * glide(1, lastGain, length());
}

Sound Sound::faded(Seconds in, Seconds out) const {
    return *this * Curve([&](Seconds time) { return eased(trapezium(time, length(), in, out)); });
}

Sound Sound::wrapped(Seconds period) const {
    std::vector<double> loop(samplesIn(period));
    // A sound of 2.5 s in a period of 2 s has its last half second added to its first; a shorter
    // one is padded with silence. The period must hold at least one sample.
    for (std::size_t i = 0; i < samples_.size(); ++i) loop[i % loop.size()] += samples_[i];
    return Sound(std::move(loop));
}

Sound Sound::spliced(Seconds overlap) const {
    // Unrelated noises add by power, not by amplitude: hence the root.
    const Curve blend([&](Seconds time) { return std::sqrt(eased(trapezium(time, length(), overlap, overlap))); });
    // The fading end lands on the rising start. Their eased shares add up to 1, so the power stays
    // level across the seam. With an overlap of 200 ms, 2.2 s becomes a 2 s loop.
    return (*this * blend).wrapped(length() - overlap);
}

Sound operator+(Sound a, const Sound& b) {
    a += b;
    return a;
}

Sound operator*(const Sound& sound, const Curve& gain) {
    std::vector<double> samples(sound.samples().begin(), sound.samples().end());
    // The gain is called once for each sample, in order. The tones and noises of Sources.cpp count
    // on this, as their curves change state with every call.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(timeOf(i));
    return Sound(std::move(samples));
}

Sound sampled(Seconds length, const Curve& curve) {
    return Sound(std::vector<double>(samplesIn(length), 1.0)) * curve;
}

}  // namespace crag::bake::sound
