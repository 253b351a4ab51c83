// A cartoon flame: drops of heat that rise, dwindle and run together into tongues.
#pragma once

#include "bake/paint/kit/Canvas.hpp"

namespace crag::bake::paint {

struct Flame {
    Vec root;
    double width;
    double height;    ///< Negative for a flame that points down.
    double heat = 1;  ///< Less makes it redder, more makes it whiter.
    int rises = 2;    ///< How often a drop climbs the flame in one loop.
    unsigned seed = 0;
};

void paintFlame(Canvas& canvas, const Flame& flame, double time);

}  // namespace crag::bake::paint
