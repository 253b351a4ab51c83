#pragma once

#include <vector>

#include "level/Level.hpp"

namespace crag {

/// The links between the harpoon's head and the vehicle, counted from the head, and the tether on which the vehicle
/// hangs from the last of them. The links stay on the course when the harpoon is over.
class Chain {
public:
    static constexpr float pitch = 14;
    static constexpr float tightTether = 1;

    Chain(Level& level, Ref<Node> head);

    int count() const { return static_cast<int>(links_.size()); }
    bool isAllOut() const { return count() >= tuning::lengthOfHarpoon; }

    /// Adds links until they reach the vehicle. False when there are too few for that.
    [[nodiscard]] bool payOut();

    /// Takes the speed of the flight out of the links, whose whiplash would tear the chain.
    void calm();

    void addLink();
    void removeLink();

    /// Ties the vehicle to the link that is the last one now.
    void fasten(float tetherLength);
    void setTetherLength(float length);
    void unfasten();

    /// Lets the chain part where it is stretched too far. True when the vehicle no longer hangs on it.
    bool breakIfStretched();

    /// From the head to the vehicle.
    Vec2 reach() const { return cart_->position() - head_->position(); }

private:
    struct Link {
        Ref<Node> node;
        Joint toHead;  ///< Pivots alone would stretch under the vehicle's weight.
    };

    Node& last() const { return *links_.back().node; }
    float distanceToVehicle(const Node& node) const;
    void showLength() const;

    Level& level_;
    Physics& physics_;
    Ref<Node> head_;
    Ref<Node> cart_;
    std::vector<Link> links_;
    Joint tether_;
    Joint lifeline_;  ///< From the head straight to the vehicle: it takes the jerks that the light links cannot.
    float previousGap_ = 0;
};

}  // namespace crag
