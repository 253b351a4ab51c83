// What Physics, Body and Joint keep behind their headers.
#pragma once

#include <functional>
#include <unordered_map>

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include "platform/physics/ContactBook.hpp"
#include "platform/physics/Physics.hpp"

namespace crag {

/// Shared by all names of one joint.
struct Joint::Link {
    b2Joint* joint = nullptr;  ///< Null once it is gone.
    Spring spring;
    float motorSpeed = 0;  ///< As it was set: the way to metres and back would blur it.
    std::function<void()> destroy;
};

class Physics::World final : public b2DestructionListener {
public:
    World();

    Joint keep(const Joint::Link& link);

    /// Springs are as stiff as the masses on them call for, and those change with a body's type.
    void tuneSprings(b2Body& body);

    ContactBook contacts;
    b2World box2d{{0, 9.8f}};
    b2Body* const ground;  ///< Holds the far end of touch joints. It has no node and no shape.
    bool running = true;

private:
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    std::unordered_map<b2Joint*, std::shared_ptr<Joint::Link>> links_;
};

b2BodyType toBox2d(BodyType type);

/// Box2D looks at a contact only while one of its bodies is awake, and a fixed body never is.
void wakeWithNeighbours(b2Body& body);

/// Has the next step find what the body overlaps, though nothing has moved.
void meetNeighboursAnew(b2Body& body);

void wakeBodiesOf(b2Joint& joint);

}  // namespace crag
