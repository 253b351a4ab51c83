#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Body.hpp"
#include "platform/physics/Joint.hpp"

namespace crag {

struct RayHit {
    Ref<Node> node;
    Vec2 point;
};

/// The world in which the nodes' bodies move.
class Physics {
public:
    Physics();
    ~Physics();

    /// In metres per second squared.
    void setGravity(Vec2 gravity);
    void start();
    void pause();

    /// An empty world that runs, with the same gravity. Bodies then meet in the order that they are made, as in a new
    /// world, and not in one that the bodies of the past have left behind. Throws while a body is left.
    void startAfresh();

    /// An empty joint when either node has no body. Jointed bodies do not collide.
    Joint join(Node& a, Node& b, const JointDef& def);

    /// A touch joint, which pulls this point of the body toward its target.
    Joint grab(Node& node, Vec2 point);

    /// Nearest first.
    std::vector<RayHit> castRay(Vec2 from, Vec2 to) const;

    /// The nodes whose bodies overlap this one's right now and pass its filter, whatever their types.
    std::vector<Ref<Node>> overlapping(const Node& node) const;

    /// Moves the bodies and their nodes on by a frame, unless paused, then delivers the contacts.
    void step();

    int countBodies() const;

private:
    friend class Body;
    friend class Node;
    class World;

    void create(Node& node, const BodyDef& def);

    std::unique_ptr<World> world_;
};

}  // namespace crag
