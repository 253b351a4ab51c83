#pragma once

#include <vector>

#include "builders/vehicle/Chassis.hpp"
#include "level/effects/TireEmitter.hpp"

namespace crag {

/// What one wheel stands on, and the spray that it throws up from it.
class Tyre {
public:
    Tyre(Level& level, Chassis& chassis, Node& wheel);
    Tyre(const Tyre&) = delete;

    bool isGrounded() const;
    Terrain terrain() const { return terrain_; }

    /// Once a frame while the vehicle is on the ground.
    void spray(Direction direction);
    void stopSpray();

    /// Stops the spray, and starts it anew on the next frame that calls for one.
    void forgetSpray();

private:
    void feel(const Contact& contact);

    Level& level_;
    Chassis& chassis_;
    Node& wheel_;
    std::vector<Ref<Node>> touching_;
    Terrain terrain_ = Terrain::none;
    std::pair<Terrain, Direction> sprayedFor_{Terrain::none, Direction::cruise};
    Ref<TireEmitter> spray_;
};

}  // namespace crag
