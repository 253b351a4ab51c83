// The billow from which fireballs and smoke are heaped: a lumpy ball that glows while it is hot.
#pragma once

#include "bake/paint/kit/Canvas.hpp"

namespace crag::bake::paint {

struct SmokeTones {
    Colour shade;
    Colour base;
    Colour highlight;
};

constexpr SmokeTones soot{rgb(0x3d3038), rgb(0x5b4b52), rgb(0x7b6a6c)};
constexpr SmokeTones ash{rgb(0x7d747c), rgb(0xa39b9f), rgb(0xc9c2c0)};
constexpr SmokeTones dust{rgb(0x9a7252), rgb(0xc49a6c), rgb(0xe4c394)};

SmokeTones mix(const SmokeTones& from, const SmokeTones& to, double share);

struct Puff {
    Vec centre;
    double radius;
    double heat = 0;  ///< Smoke at 0, embers at 0.3, white at 1.
    double turn = 0;  ///< Tells puffs apart, and rolls one as it changes.
    SmokeTones smoke = soot;
    double opacity = 1;
    double softness = 0;  ///< The share of the radius over which the edge fades.
};

void paintPuff(Canvas& canvas, const Puff& puff);

}  // namespace crag::bake::paint
