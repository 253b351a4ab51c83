// The ways to tie two bodies together. Points are in the coordinates of the nodes' positions.
#pragma once

#include <memory>
#include <variant>

#include "platform/base/Geometry.hpp"

namespace crag {

/// A frequency of 0 is rigid.
struct Spring {
    float frequency = 0;
    float dampingRatio = 0;
};

namespace joint {

struct Pivot {
    Vec2 anchor;
};

struct Weld {
    Vec2 anchor;
    Spring spring;
};

/// Keeps the anchors as far apart as they are now.
struct Distance {
    Vec2 anchorA;
    Vec2 anchorB;
    Spring spring;
};

struct Rope {
    Vec2 anchorA;
    Vec2 anchorB;
    float maxLength = 0;
};

/// Slides along the axis, driven by a motor that starts at rest.
struct Piston {
    Vec2 anchor;
    Vec2 axis;
    float maxMotorForce = 0;
};

struct Wheel {
    Vec2 anchor;
    Vec2 axis;
    Spring spring;
};

}  // namespace joint

using JointDef = std::variant<joint::Pivot, joint::Weld, joint::Distance, joint::Rope, joint::Piston, joint::Wheel>;

/// Names a joint. The joint goes with either of its bodies; from then on this is false and ignores every call.
class Joint {
public:
    Joint() = default;

    explicit operator bool() const;
    void remove();

    /// @name Of a piston, along its axis.
    ///@{
    float translation() const;
    float speed() const;
    float motorSpeed() const;
    void setMotorSpeed(float speed);
    ///@}

    /// Of a distance joint, or the most that a rope allows.
    void setLength(float length);

    /// Of a touch joint.
    void setTarget(Vec2 point);

private:
    friend class Physics;
    struct Link;

    std::shared_ptr<Link> link_;
};

}  // namespace crag
