// Colours to compute with, and the stepped ramps that give painted things their cartoon tones.
#pragma once

#include <span>

#include "bake/paint/kit/Maths.hpp"

namespace crag::bake::paint {

/// Multiplied by its alpha, so that `colour * 0.5` is the same colour at half its opacity.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    Colour operator*(double by) const { return {red * by, green * by, blue * by, alpha * by}; }
    Colour operator+(Colour other) const {
        return {red + other.red, green + other.green, blue + other.blue, alpha + other.alpha};
    }
    Colour over(Colour below) const { return *this + below * (1 - alpha); }
};

constexpr Colour rgb(unsigned hex) {
    return {(hex >> 16) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0, 1};
}

constexpr Colour white = rgb(0xffffff);
constexpr Colour ink = rgb(0x3b2417);  ///< The outline of everything that can be touched.

inline Colour mix(Colour from, Colour to, double share) {
    return from * (1 - share) + to * share;
}

struct Band {
    double from;
    Colour colour;
};

/// The colour of the highest band that `value` reaches, else `below`. Neighbours blend for `softness` either way.
inline Colour banded(double value, Colour below, std::span<const Band> rising, double softness) {
    for (const Band& band : rising) {
        below = mix(below, band.colour, smooth(value, band.from - softness, band.from + softness));
    }
    return below;
}

}  // namespace crag::bake::paint
