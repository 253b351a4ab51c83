/*
 * Hashes a seed and an index into a number, so that the same pair gives the same result at every
 * run. Dice uses its count of throws as the index, noise the number of a grid corner.
 */
#include "bake/paint/kit/Chance.hpp"

namespace crag::bake::paint {
namespace {

/// Between 0 and 1.
double scramble(unsigned seed, unsigned index) {
    unsigned bits = seed * 0x9E3779B9U + index * 0x85EBCA6BU + 1;
    bits = (bits ^ bits >> 16) * 0x7FEB352DU;
    bits = (bits ^ bits >> 15) * 0x846CA68BU;
    return (bits ^ bits >> 16) / 0x1p32;
}

unsigned wrapped(double cell) {
    // Goes through int because converting a negative double straight to unsigned is undefined; -1
    // becomes 7. This works while noisePeriod divides 2^32.
    return static_cast<unsigned>(static_cast<int>(std::floor(cell))) % noisePeriod;
}

}  // namespace

double Dice::between(double low, double high) {
    return std::lerp(low, high, scramble(seed_, throws_++));
}

double noise(Vec at, unsigned seed) {
    const auto corner = [&](int right, int down) {
        return scramble(seed, wrapped(at.x + right) + noisePeriod * wrapped(at.y + down));
    };
    const double across = smooth(fraction(at.x), 0, 1);
    const double upper = std::lerp(corner(0, 0), corner(1, 0), across);
    const double lower = std::lerp(corner(0, 1), corner(1, 1), across);
    return 2 * std::lerp(upper, lower, smooth(fraction(at.y), 0, 1)) - 1;
}

}  // namespace crag::bake::paint
