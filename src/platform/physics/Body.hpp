// Rigid bodies. Lengths and speeds are content units, at 30 to the metre, and angles are degrees; densities, forces,
// impulses and torques are metric.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/base/Ref.hpp"
#include "platform/display/Picture.hpp"
#include "platform/physics/Outline.hpp"

class b2Body;

namespace crag {

class Node;
class Physics;

enum class BodyType { fixed, kinematic, dynamic };

/// Two bodies meet when each one's category is in the other's mask.
struct Filter {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xffff;
};

struct Material {
    float density = 1;
    float friction = 0.3f;
    float bounce = 0.2f;
    bool springy = false;  ///< Bounces at low speeds too.
};

namespace shape {

/// The node's whole box.
struct Box {};

/// About the centre of the node's box. The radius is not scaled.
struct Circle {
    float radius = 0;
};

/// The outline of the picture that the node shows now, or of the given one, stretched over the node's box.
struct Traced {
    float coarseness = 6;
    std::optional<Picture> picture;
};

/// Measured from the top-left corner of the node's box.
struct Polygon {
    Outline outline;
};

}  // namespace shape

using BodyShape = std::variant<shape::Box, shape::Circle, shape::Traced, shape::Polygon>;

struct BodyElement {
    BodyShape shape;
    Material material;
    Filter filter;
};

struct BodyDef {
    BodyType type = BodyType::dynamic;
    BodyShape shape;
    Material material;
    Filter filter;
    bool sensor = false;
    bool bullet = false;  ///< Collides continuously with other moving bodies too.
    float gravityScale = 1;
    std::vector<BodyElement> more;  ///< The elements from number 2 on.
};

/// Heard by a node after the physics step, so a listener may do anything. There is one contact for each pair of
/// elements, however many convex pieces they have, and every one that began ends exactly once: also when the other
/// body is removed, switched off or changes its type.
struct Contact {
    bool began = true;
    Ref<Node> other;  ///< Always set, but it may have been removed.
    int element = 1;  ///< Of the hearer's own body.
};

/// A node's body. While the node has none it is false, reads as zero and ignores every change.
class Body {
public:
    Body() = default;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    explicit operator bool() const { return body_ != nullptr; }

    /// Counts the bodies that the node has been given, and so tells one from the next.
    int generation() const { return generation_; }

    BodyType type() const;
    void setType(BodyType type);
    bool isActive() const;
    void setActive(bool active);
    bool isAwake() const;
    void setSensor(bool sensor);
    void setGravityScale(float scale);
    void setFixedRotation(bool fixed);
    void setLinearDamping(float damping);
    void setAngularDamping(float damping);

    float mass() const;
    Vec2 centerOfMass() const;
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float spin() const;
    void setSpin(float degreesPerSecond);

    /// Points are in the coordinates of the node's position.
    void applyForce(Vec2 force, Vec2 point);
    void applyImpulse(Vec2 impulse, Vec2 point);
    void applyTorque(float torque);

private:
    friend class Node;
    friend class Physics;

    /// Also wakes the body.
    void moveTo(Vec2 position, float rotation);
    void destroy();

    Physics* physics_ = nullptr;
    b2Body* body_ = nullptr;
    int generation_ = 0;
};

}  // namespace crag
