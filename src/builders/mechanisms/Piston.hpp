#pragma once

#include "level/Level.hpp"

namespace crag {

/// The motor of crushers and lifts: it drives a body straight up or down from its mount, and turns round when that has
/// been stuck for a while. Downward is positive. It starts held.
class Piston {
public:
    Piston(Level& level, Scope& owner, Node& mount, Node& mover, float maxForce, float speed);

    /// Locks the body where it is.
    void hold();
    void release();

    /// To be called every frame while released. True in the frame in which the body gets stuck.
    bool watchForJam();

    float travel() const { return joint_.translation(); }
    float speed() const { return speed_; }
    void setSpeed(float speed);

private:
    Physics& physics_;
    Node& mount_;
    Node& mover_;
    Scope reversal_;
    Joint joint_;
    Joint weld_;
    float speed_;
    bool stuck_ = false;
};

}  // namespace crag
