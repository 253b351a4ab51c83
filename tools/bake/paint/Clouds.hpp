// Rising smoke, and the mushroom cloud of the bomb.
#pragma once

#include "bake/paint/kit/Puff.hpp"

namespace crag::bake::paint {

struct Plume {
    Vec source;
    double height;
    double radius;  ///< Of a puff at its largest.
    SmokeTones tones;
};

/// Loops.
void paintPlume(Canvas& canvas, const Plume& plume, double time);

Artwork smokeGrid();
Artwork mushroomGrid();

}  // namespace crag::bake::paint
