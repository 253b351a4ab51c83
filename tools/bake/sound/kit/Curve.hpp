// A quantity that changes in the course of a sound: a pitch, a filter's frequency, a gain.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace crag::bake::sound {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

class Curve {
public:
    /// Implicit, so that a plain number stands wherever a curve may.
    Curve(double constant) : value_([constant](Seconds) { return constant; }) {}
    explicit Curve(std::function<double(Seconds)> value) : value_(std::move(value)) {}

    double operator()(Seconds time) const { return value_(time); }

private:
    std::function<double(Seconds)> value_;
};

Curve operator*(const Curve& a, const Curve& b);

/// Slides by equal ratios, which the ear takes for an even pace, and then holds.
Curve glide(double from, double to, Seconds duration);

/// Swings about 1 by `depth` either way: vibrato on a pitch, tremolo on a gain.
Curve wobble(double hertz, const Curve& depth);

}  // namespace crag::bake::sound
