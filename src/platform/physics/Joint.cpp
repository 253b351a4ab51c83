/*
 * Makes Box2D joints between two nodes' bodies, or between one body and the ground for a touch,
 * and carries out the calls on the handles that name them. The kind held by the definition picks
 * the Box2D joint, while its spring is handed separately to the world along with the joint.
 * Handles share a link whose joint pointer may be null, so the calls for one kind cast that
 * pointer first and do nothing, or return 0, when the cast fails.
 */
#include "platform/physics/Joint.hpp"

#include <box2d/box2d.h>

#include "platform/display/Node.hpp"
#include "platform/physics/Units.hpp"
#include "platform/physics/World.hpp"

namespace crag {
namespace {

constexpr Spring touchSpring{.frequency = 5, .dampingRatio = 0.7f};

b2Vec2 directionOf(Vec2 axis) {
    b2Vec2 direction = unscaled(axis);
    direction.Normalize();
    return direction;
}

/// Makes the Box2D joint of each kind, as yet without its spring.
struct JointMaker {
    b2Body* a;
    b2Body* b;

    b2Joint* operator()(const joint::Pivot& pivot) const {
        return create(initialized<b2RevoluteJointDef>(toMetres(pivot.anchor)));
    }

    b2Joint* operator()(const joint::Weld& weld) const {
        return create(initialized<b2WeldJointDef>(toMetres(weld.anchor)));
    }

    b2Joint* operator()(const joint::Distance& distance) const {
        auto def = initialized<b2DistanceJointDef>(toMetres(distance.anchorA), toMetres(distance.anchorB));
        // Initialize sets both limits to the present distance, which makes the joint rigid. A
        // spring needs them opened wide, or it would have no play.
        if (distance.spring.frequency > 0) {
            def.minLength = 0;
            def.maxLength = b2_maxFloat;
        }
        return create(def);
    }

    b2Joint* operator()(const joint::Rope& rope) const {
        auto def = initialized<b2DistanceJointDef>(toMetres(rope.anchorA), toMetres(rope.anchorB));
        def.minLength = 0;
        def.maxLength = toMetres(rope.maxLength);
        return create(def);
    }

    b2Joint* operator()(const joint::Piston& piston) const {
        auto def = initialized<b2PrismaticJointDef>(toMetres(piston.anchor), directionOf(piston.axis));
        // The motor speed keeps its default of 0, so the piston resists sliding with up to its
        // greatest force until it is given a speed.
        def.enableMotor = true;
        def.maxMotorForce = piston.maxMotorForce;
        return create(def);
    }

    b2Joint* operator()(const joint::Wheel& wheel) const {
        auto def = initialized<b2WheelJointDef>(toMetres(wheel.anchor), directionOf(wheel.axis));
        // Both limits of the translation are 0 by default, so switching them on pins a wheel
        // without a spring to its place on the axis.
        def.enableLimit = wheel.spring.frequency == 0;
        return create(def);
    }

    template <class Def>
    Def initialized(auto... geometry) const {
        // Initialize works out the anchors within each body from where the bodies are now, so they
        // must be in position before they are joined. Collision between the two stays off by
        // default.
        Def def;
        def.Initialize(a, b, geometry...);
        return def;
    }

    b2Joint* create(const b2JointDef& def) const { return a->GetWorld()->CreateJoint(&def); }
};

Spring springOf(const auto& kind) {
    if constexpr (requires { kind.spring; }) return kind.spring;
    return {};
}

/// Null when the joint is gone, or of another kind.
template <class Kind>
Kind* as(const auto& link) {
    return link ? dynamic_cast<Kind*>(link->joint) : nullptr;
}

}  // namespace

Joint Physics::join(Node& a, Node& b, const JointDef& def) {
    // Box2D does not allow a joint from a body to itself.
    if (!a.body() || !b.body() || &a == &b) return {};
    const JointMaker make{a.body().body_, b.body().body_};
    return std::visit([&](const auto& kind) { return world_->keep({make(kind), springOf(kind)}); }, def);
}

Joint Physics::grab(Node& node, Vec2 point) {
    if (!node.body()) return {};
    b2MouseJointDef def;
    def.bodyA = world_->ground;
    def.bodyB = node.body().body_;
    // The first target also becomes the point by which the body is held; setTarget later moves the
    // target alone.
    def.target = toMetres(point);
    return world_->keep({world_->box2d.CreateJoint(&def), touchSpring});
}

Joint::operator bool() const {
    return link_ && link_->joint;
}

void Joint::remove() {
    if (*this) link_->destroy();
}

float Joint::translation() const {
    const auto* piston = as<b2PrismaticJoint>(link_);
    return piston ? toUnits(piston->GetJointTranslation()) : 0;
}

float Joint::speed() const {
    const auto* piston = as<b2PrismaticJoint>(link_);
    return piston ? toUnits(piston->GetJointSpeed()) : 0;
}

float Joint::motorSpeed() const {
    return as<b2PrismaticJoint>(link_) ? link_->motorSpeed : 0;
}

void Joint::setMotorSpeed(float speed) {
    auto* piston = as<b2PrismaticJoint>(link_);
    if (!piston) return;
    link_->motorSpeed = speed;
    piston->SetMotorSpeed(toMetres(speed));
}

void Joint::setLength(float length) {
    auto* joint = as<b2DistanceJoint>(link_);
    if (!joint) return;
    // Tells a rigid distance from a rope, whose least length is below its greatest. It must be
    // read before the limits change.
    const bool rigid = joint->GetMinLength() == joint->GetMaxLength();
    const float metres = joint->SetLength(toMetres(length));
    if (link_->spring.frequency == 0) {
        // Box2D keeps the least length below the greatest at every moment.
        joint->SetMinLength(0);
        // With the least length still at 2 m, a greatest length of 1 m would be raised to 2 m, and
        // the joint could not shorten.
        joint->SetMaxLength(metres);
        if (rigid) joint->SetMinLength(metres);
    }
    // Box2D does not solve for sleeping bodies, so a new length alone would not move them.
    wakeBodiesOf(*joint);
}

void Joint::setTarget(Vec2 point) {
    if (auto* touch = as<b2MouseJoint>(link_)) touch->SetTarget(toMetres(point));
}

}  // namespace crag
