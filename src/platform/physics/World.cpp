/*
 * Runs the Box2D world and keeps joints, springs, sleep and contacts in step as bodies change.
 * keep() tunes a new joint, wakes its bodies and files a link that it shares with the Joint it
 * returns. Whether a joint ends by that link's destroy or because Box2D drops it along with a
 * body, SayGoodbye takes it out of the map and nulls the link's pointer, so the names that share
 * the link see it gone.
 */
#include "platform/physics/World.hpp"

#include <box2d/box2d.h>

#include "platform/physics/Fixtures.hpp"

namespace crag {
namespace {

/// The most that a touch joint speeds its body up, in metres per second squared.
constexpr float touchAcceleration = 1000;

b2Body* makeGround(b2World& world) {
    const b2BodyDef fixed;
    return world.CreateBody(&fixed);
}

template <class Kind>
void setSpring(b2Joint& joint, Spring spring, decltype(b2LinearStiffness) convert) {
    float stiffness = 0;
    float damping = 0;
    convert(stiffness, damping, spring.frequency, spring.dampingRatio, joint.GetBodyA(), joint.GetBodyB());
    static_cast<Kind&>(joint).SetStiffness(stiffness);
    static_cast<Kind&>(joint).SetDamping(damping);
}

void tune(b2Joint& joint, Spring spring) {
    switch (joint.GetType()) {
        case e_weldJoint: return setSpring<b2WeldJoint>(joint, spring, b2AngularStiffness);
        case e_distanceJoint: return setSpring<b2DistanceJoint>(joint, spring, b2LinearStiffness);
        case e_wheelJoint: return setSpring<b2WheelJoint>(joint, spring, b2LinearStiffness);
        case e_mouseJoint:
            // The cap grows with the mass, so light and heavy bodies follow a touch alike: one of
            // 2 kg may be pulled with 2000 N.
            static_cast<b2MouseJoint&>(joint).SetMaxForce(touchAcceleration * joint.GetBodyB()->GetMass());
            return setSpring<b2MouseJoint>(joint, spring, b2LinearStiffness);
        default: return;
    }
}

}  // namespace

// box2d is declared before ground, so the world exists by the time it makes this body.
Physics::World::World() : ground(makeGround(box2d)) {
    box2d.SetContactListener(&contacts);
    box2d.SetDestructionListener(this);
}

Joint Physics::World::keep(const Joint::Link& link) {
    tune(*link.joint, link.spring);
    wakeBodiesOf(*link.joint);
    Joint name;
    name.link_ = links_[link.joint] = std::make_shared<Joint::Link>(link);
    // Box2D calls SayGoodbye only for joints that it drops along with a body, so it is called by
    // hand here. The body is fetched first, since the joint is gone once destroyed. It then meets
    // its neighbours anew, as a joint can keep the two bodies that it links from colliding.
    name.link_->destroy = [this, joint = link.joint] {
        b2Body& freed = *joint->GetBodyB();
        SayGoodbye(joint);
        box2d.DestroyJoint(joint);
        meetNeighboursAnew(freed);
    };
    return name;
}

// Each joint on the body must have come through keep(), or at() throws.
void Physics::World::tuneSprings(b2Body& body) {
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
        tune(*edge->joint, links_.at(edge->joint)->spring);
    }
}

void Physics::World::SayGoodbye(b2Joint* joint) {
    links_.extract(joint).mapped()->joint = nullptr;
}

b2BodyType toBox2d(BodyType type) {
    if (type == BodyType::fixed) return b2_staticBody;
    return type == BodyType::kinematic ? b2_kinematicBody : b2_dynamicBody;
}

void wakeWithNeighbours(b2Body& body) {
    body.SetAwake(true);
    if (body.GetType() != b2_staticBody || !body.IsEnabled()) return;
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
    // The contact list holds only pairs that Box2D has already made, so a search round each
    // fixture finds bodies that have yet to get one.
    for (b2Fixture* own = body.GetFixtureList(); own; own = own->GetNext()) {
        forFixturesNear(*body.GetWorld(), own->GetAABB(0), [](b2Fixture& near) { near.GetBody()->SetAwake(true); });
    }
}

void meetNeighboursAnew(b2Body& body) {
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
    // Only a move makes Box2D look for new contacts before the step, and not just after it.
    body.SetTransform(body.GetPosition(), body.GetAngle());
    wakeWithNeighbours(body);
}

void wakeBodiesOf(b2Joint& joint) {
    joint.GetBodyA()->SetAwake(true);
    joint.GetBodyB()->SetAwake(true);
}

}  // namespace crag
