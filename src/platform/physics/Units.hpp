// Between content units and Box2D's metres.
#pragma once

#include <box2d/b2_math.h>

#include "platform/base/Geometry.hpp"

namespace crag {

inline constexpr float unitsPerMetre = 30;

constexpr float toMetres(float units) {
    return units / unitsPerMetre;
}
constexpr float toUnits(float metres) {
    return metres * unitsPerMetre;
}

inline b2Vec2 toMetres(Vec2 units) {
    return {toMetres(units.x), toMetres(units.y)};
}
inline Vec2 toUnits(b2Vec2 metres) {
    return {toUnits(metres.x), toUnits(metres.y)};
}

/// For what is metric already: gravity, forces and impulses.
inline b2Vec2 unscaled(Vec2 metric) {
    return {metric.x, metric.y};
}

}  // namespace crag
