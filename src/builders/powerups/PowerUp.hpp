// What the power-ups have in common.
#pragma once

#include "level/LevelObject.hpp"

namespace crag {

/// A power-up that the EMP strikes fades away in this time.
inline constexpr Millis empFadeTime = 400ms;

/// How the sheets of the shield, the vortex and the EMP play.
inline constexpr Sequence shimmer{1, 32, 1280ms};

/// Gives the node a body that the vehicle, blasts and the EMP notice, and that projectiles pass.
inline void makePowerUp(Node& node, Identity identity, BodyShape shape) {
    identity.ignoreProjectile = true;
    identityOf(node) = std::move(identity);
    node.addBody(sensorBody(Category::rock, std::move(shape)));
}

inline void fadesOnEmp(Node& node) {
    node.scope().listen(reactionsOf(node).emp, [&node](float) { fadeAway(node, empFadeTime); });
}

}  // namespace crag
