#pragma once

#include "level/Identity.hpp"
#include "platform/base/Random.hpp"
#include "platform/display/Group.hpp"

namespace crag {

enum class Direction { left = -1, cruise = 0, right = 1 };

/// The mud or water that one wheel throws up: a drop every frame, which lasts until it lands.
class TireEmitter final : public Group {
public:
    TireEmitter(Stage& stage, Random& random, Terrain terrain, const Node& wheel, Direction direction);

    /// `angle` is the rotation of the vehicle.
    void updateEmitter(const Node& wheel, float angle);
    void stopEmitter();

private:
    void spawn();

    Random& random_;
    Color color_;
    Direction direction_;
    Vec2 rim_;
    float angle_ = 0;
    Handle spawning_;
};

}  // namespace crag
