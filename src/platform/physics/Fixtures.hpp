// Gives a Box2D body its shapes, and finds the way back from a shape to its node.
#pragma once

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "platform/physics/Body.hpp"

namespace crag {

/// Lays all elements of the definition over the body's node, as that is anchored, sized and scaled now.
void addFixtures(b2Body& body, const BodyDef& def);

inline Node& nodeOf(b2Body& body) {
    return *reinterpret_cast<Node*>(body.GetUserData().pointer);
}

inline int elementOf(b2Fixture& fixture) {
    return static_cast<int>(fixture.GetUserData().pointer);
}

/// Calls `visit` with every fixture that may reach into the box.
template <class Visit>
void forFixturesNear(const b2World& world, const b2AABB& box, Visit visit) {
    struct Query final : b2QueryCallback {
        explicit Query(Visit& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } query(visit);
    world.QueryAABB(&query, box);
}

}  // namespace crag
