// Randomness that comes out the same at every bake.
#pragma once

#include "bake/paint/kit/Maths.hpp"

namespace crag::bake::paint {

/// A stream of numbers. Painters start one afresh for every frame, so that a particle keeps its traits over time.
class Dice {
public:
    explicit Dice(unsigned seed) : seed_(seed) {}

    double between(double low, double high);
    double angle() { return between(0, tau); }

private:
    unsigned seed_;
    int throws_ = 0;
};

/// The noise repeats after this many cells: sliding it so far in one cycle closes a loop.
constexpr int noisePeriod = 8;

/// Smooth hills and hollows between -1 and 1, about one to a cell of 1 x 1.
double noise(Vec at, unsigned seed);

}  // namespace crag::bake::paint
