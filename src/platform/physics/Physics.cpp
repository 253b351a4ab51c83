/*
 * Steps the Box2D world by whole frames and copies the results into the nodes' poses. Node and
 * body know each other: the node holds the body, and the body's user data holds the node's
 * address, by which steps, rays and overlap queries find their way back. A frame moves the bodies,
 * then updates the poses, and only then settles and delivers contacts, so that these are delivered
 * with the nodes already in place.
 */
#include "platform/physics/Physics.hpp"

#include <fmt/core.h>

#include "platform/base/Error.hpp"
#include "platform/display/Node.hpp"
#include "platform/physics/Fixtures.hpp"
#include "platform/physics/Units.hpp"
#include "platform/physics/World.hpp"

namespace crag {
namespace {

constexpr float stepSeconds = 1.0f / framesPerSecond;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

/// What has not moved keeps its very figures, which the way to metres and back would blur.
void follow(const b2Body& body, Pose& pose) {
    // The pose is converted the same way as when the body was made, so an unmoved body compares
    // equal exactly, without a tolerance.
    if (body.GetPosition() != toMetres(pose.position)) pose.position = toUnits(body.GetPosition());
    if (body.GetAngle() != toRadians(pose.rotation)) pose.rotation = toDegrees(body.GetAngle());
}

bool overlap(const b2Fixture& a, const b2Fixture& b) {
    return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

/// Notes where a ray first enters each body on its way.
struct RayLog final : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float) override {
        const RayHit hit{nodeOf(*fixture->GetBody()), toUnits(point)};
        // Box2D reports fixtures in no particular order, and a body may have several. If its
        // pieces are hit at 40 and then at 25 units, the hit at 25 replaces the other.
        const auto known = std::ranges::find(hits, hit.node, &RayHit::node);
        if (known == hits.end()) {
            hits.push_back(hit);
        } else if (distanceOf(hit) < distanceOf(*known)) {
            *known = hit;
        }
        return 1;  // Go on to the end of the ray.
    }

    float distanceOf(const RayHit& hit) const { return (hit.point - start).length(); }

    Vec2 start;
    std::vector<RayHit> hits;
};

}  // namespace

Physics::Physics() : world_(std::make_unique<World>()) {}

Physics::~Physics() = default;

void Physics::setGravity(Vec2 gravity) {
    world_->box2d.SetGravity(unscaled(gravity));
}

void Physics::start() {
    world_->running = true;
}

void Physics::pause() {
    world_->running = false;
}

void Physics::startAfresh() {
    // Replacing the world destroys its bodies, and nodes that still had one would be left pointing
    // at it.
    if (const int left = countBodies(); left > 0) {
        throw Error(fmt::format("the world cannot start afresh while it holds {} bodies", left));
    }
    // Must be read before the next line, which destroys the old world.
    const b2Vec2 gravity = world_->box2d.GetGravity();
    world_ = std::make_unique<World>();
    world_->box2d.SetGravity(gravity);
}

std::vector<RayHit> Physics::castRay(Vec2 from, Vec2 to) const {
    // Box2D requires a ray of some length. The points are compared in metres, just as they are
    // passed on.
    if (toMetres(from) == toMetres(to)) return {};
    RayLog log;
    log.start = from;
    world_->box2d.RayCast(&log, toMetres(from), toMetres(to));
    std::ranges::stable_sort(log.hits, {}, [&](const RayHit& hit) { return log.distanceOf(hit); });
    return std::move(log.hits);
}

std::vector<Ref<Node>> Physics::overlapping(const Node& node) const {
    std::vector<Ref<Node>> found;
    b2Body* const body = node.body_.body_;
    if (!node.body_.isActive()) return found;
    for (b2Fixture* own = body->GetFixtureList(); own; own = own->GetNext()) {
        // The bounding boxes only narrow the search; the exact test of the two shapes follows
        // below.
        forFixturesNear(world_->box2d, own->GetAABB(0), [&](b2Fixture& other) {
            const Ref<Node> owner = nodeOf(*other.GetBody());
            // Skips the body's own fixtures, and nodes already found through another pair of
            // fixtures, so a node is listed once.
            if (other.GetBody() == body || std::ranges::count(found, owner) > 0) return;
            // The default filter looks at categories, masks and groups alone, so pairs that the
            // world itself never collides, such as two static bodies, are found too.
            if (b2ContactFilter().ShouldCollide(own, &other) && overlap(*own, other)) found.push_back(owner);
        });
    }
    return found;
}

void Physics::step() {
    b2World& box2d = world_->box2d;
    if (!world_->running) {
        box2d.ClearForces();  // They would pile up, and strike all at once.
        return;
    }
    box2d.Step(stepSeconds, velocityIterations, positionIterations);
    for (b2Body* body = box2d.GetBodyList(); body; body = body->GetNext()) {
        // A step does not move static bodies, so there is nothing to copy for them.
        if (body->GetType() != b2_staticBody) follow(*body, nodeOf(*body).pose_);
    }
    world_->contacts.settle();
    world_->contacts.deliver(world_->running);
}

int Physics::countBodies() const {
    return world_->box2d.GetBodyCount() - 1;  // Less the ground.
}

void Physics::create(Node& node, const BodyDef& def) {
    b2BodyDef made;
    made.type = toBox2d(def.type);
    made.position = toMetres(node.position());
    made.angle = toRadians(node.rotation());
    made.bullet = def.bullet;
    made.gravityScale = def.gravityScale;
    // The node must stay at this address as long as the body lives. It has to be set before the
    // fixtures are added, because they read the node's box and scale through it.
    made.userData.pointer = reinterpret_cast<std::uintptr_t>(&node);

    b2Body& body = *world_->box2d.CreateBody(&made);
    node.body_.physics_ = this;
    node.body_.body_ = &body;
    addFixtures(body, def);
    wakeWithNeighbours(body);
}

}  // namespace crag
