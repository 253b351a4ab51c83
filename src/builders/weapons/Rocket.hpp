// What cannons and placed launchers fire.
#pragma once

#include "level/Level.hpp"

namespace crag {

enum class RocketMode { normal, guided, powered };

/// The word with which the frames of its rocket and its turret begin.
std::string nameOf(RocketMode mode);

struct RocketKind {
    /// As a placement's properties describe it.
    static RocketKind of(const Properties& keys);

    RocketMode mode = RocketMode::normal;
    float magnitude = 600;  ///< Its speed.
    float rate = 1.5f;      ///< The degrees that a guided rocket turns in a frame.
    float range = 300;      ///< The frames for which its motor burns.
};

/// For whatever fires rockets: their pictures, their blast's and the vehicle's explosion are ready before the first.
void prepareRockets(Level& level);

/// The rocket is on its own from then on: it outlives what fired it.
void launchRocket(Level& level, const RocketKind& kind, Vec2 position, float rotation);

}  // namespace crag
