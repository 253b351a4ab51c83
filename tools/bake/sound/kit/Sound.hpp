// One channel of audio as a value. Every operation gives a new sound, so a recipe is a sum of short chains.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "bake/sound/kit/Curve.hpp"

namespace crag::bake::sound {

inline constexpr int sampleRate = 44100;

std::size_t samplesIn(Seconds duration);
Seconds timeOf(std::size_t sample);

class Sound {
public:
    Sound() = default;
    explicit Sound(std::vector<double> samples) : samples_(std::move(samples)) {}

    std::span<const double> samples() const { return samples_; }
    Seconds length() const { return timeOf(samples_.size()); }
    double peak() const;
    double rms() const;

    /// Mixes the other in from the start; the longer of the two sets the length.
    Sound& operator+=(const Sound& other);
    /// Begins that much later.
    Sound at(Seconds start) const;
    /// Cut short, or padded with silence.
    Sound lasting(Seconds duration) const;

    /// Rises over `attack`, then dies away as a struck thing does, reaching silence at its end.
    Sound struck(Seconds attack = 1ms) const;
    /// Fades in and out, and holds in between.
    Sound faded(Seconds in, Seconds out) const;

    /// A loop of that period: what rings on past the end is mixed into the start.
    Sound wrapped(Seconds period) const;
    /// A loop made of steady noise, whose last stretch blends into its first. It is shorter by `overlap`.
    Sound spliced(Seconds overlap) const;

    Sound lowPass(const Curve& hertz, double resonance = flat) const;
    Sound highPass(const Curve& hertz) const;
    Sound bandPass(const Curve& hertz, double resonance) const;
    /// Rounds off the peaks, which thickens the sound; 1 is gentle and 4 is fierce. The result peaks at 1.
    Sound driven(double amount) const;
    /// Repeats every `delay`, each time duller and weaker by `feedback`.
    Sound echoed(Seconds delay, double feedback) const;
    /// Adds the wash of the surroundings, `wet` times as strong as the sound itself.
    Sound reverberant(Seconds tail, double wet) const;

private:
    static constexpr double flat = 0.7071;  ///< The most resonance that leaves no bump at the cutoff.

    std::vector<double> samples_;
};

using Stereo = std::array<Sound, 2>;

Sound operator+(Sound a, const Sound& b);
Sound operator*(const Sound& sound, const Curve& gain);

/// The curve's own values, heard as a sound.
Sound sampled(Seconds length, const Curve& curve);

}  // namespace crag::bake::sound
