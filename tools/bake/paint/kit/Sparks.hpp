// The sharp things in a bang: its flash, its sparks and electric arcs.
#pragma once

#include "bake/paint/kit/Canvas.hpp"

namespace crag::bake::paint {

/// A star with uneven points: white within yellow within orange.
void paintFlash(Canvas& canvas, Vec centre, double radius, unsigned seed);

struct Sparks {
    Vec origin;
    double reach;
    int count;
    double thickness;
    unsigned seed = 0;
};

/// They fly out, sag and are gone when `time` is 1.
void paintSparks(Canvas& canvas, const Sparks& sparks, double time);

/// A jagged white line in a blue glow, thinning towards `to`.
void paintArc(Canvas& canvas, Vec from, Vec to, double thickness, unsigned seed);

}  // namespace crag::bake::paint
