// The plane and the curves with which the painters work. Angles are radians, clockwise from the right; y grows down.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace crag::bake::paint {

constexpr double tau = 2 * std::numbers::pi;

struct Vec {
    double x = 0;
    double y = 0;

    Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    Vec operator*(double factor) const { return {x * factor, y * factor}; }
    Vec operator/(double divisor) const { return {x / divisor, y / divisor}; }
    double dot(Vec other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt(dot(*this)); }
    double angle() const { return std::atan2(y, x); }
};

inline Vec polar(double angle, double length) {
    return {std::cos(angle) * length, std::sin(angle) * length};
}

inline double square(double value) {
    return value * value;
}

inline double fraction(double value) {
    return value - std::floor(value);
}

/// A sine that repeats with every whole turn.
inline double wave(double turns) {
    return std::sin(tau * turns);
}

/// How far `value` has come on the way from `from` to `to`, within 0 and 1. `to` may be the smaller.
inline double progress(double value, double from, double to) {
    return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

/// Like `progress`, with a gentle start and end.
inline double smooth(double value, double from, double to) {
    const double share = progress(value, from, to);
    return share * share * (3 - 2 * share);
}

/// Starts fast and comes to rest at 1; the sooner, the higher the power.
inline double easeOut(double share, double power = 3) {
    return 1 - std::pow(1 - share, power);
}

/// 1 at 0, and all but gone at twice `width`.
inline double bell(double value, double width) {
    return std::exp(-square(value / width));
}

}  // namespace crag::bake::paint
