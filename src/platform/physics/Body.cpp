/*
 * Drives a Box2D body in content units and degrees, converting on the way in and out. Without a
 * body, the getters give a neutral value and the setters do nothing. Changes that could leave
 * touching or sleeping neighbours out of date end with a helper call that deals with them.
 */
#include "platform/physics/Body.hpp"

#include <box2d/b2_fixture.h>

#include "platform/physics/Units.hpp"
#include "platform/physics/World.hpp"

namespace crag {

BodyType Body::type() const {
    if (!body_ || body_->GetType() == b2_staticBody) return BodyType::fixed;
    return body_->GetType() == b2_kinematicBody ? BodyType::kinematic : BodyType::dynamic;
}

void Body::setType(BodyType type) {
    if (!body_ || type == this->type()) return;
    // Box2D drops the body's contacts on a change of type, so those that were touching are
    // reported as ended from inside this call.
    body_->SetType(toBox2d(type));
    physics_->world_->tuneSprings(*body_);
    meetNeighboursAnew(*body_);
}

bool Body::isActive() const {
    return body_ && body_->IsEnabled();
}

void Body::setActive(bool active) {
    if (!body_ || active == isActive()) return;
    body_->SetEnabled(active);
    meetNeighboursAnew(*body_);
}

bool Body::isAwake() const {
    return body_ && body_->IsAwake();
}

void Body::setSensor(bool sensor) {
    if (!body_) return;
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetSensor(sensor);
    // Box2D does not update a contact while neither body is awake, so a sleeper resting on a fixed
    // body would stay up after its support had become a sensor.
    wakeWithNeighbours(*body_);
}

void Body::setGravityScale(float scale) {
    if (!body_) return;
    body_->SetGravityScale(scale);
    // Box2D does not wake a body for a new gravity scale, and a sleeping one would hang where it
    // is.
    body_->SetAwake(true);
}

void Body::setFixedRotation(bool fixed) {
    if (body_) body_->SetFixedRotation(fixed);
}

void Body::setLinearDamping(float damping) {
    if (body_) body_->SetLinearDamping(damping);
}

void Body::setAngularDamping(float damping) {
    if (body_) body_->SetAngularDamping(damping);
}

float Body::mass() const {
    return body_ ? body_->GetMass() : 0;
}

Vec2 Body::centerOfMass() const {
    return body_ ? toUnits(body_->GetWorldCenter()) : Vec2{};
}

Vec2 Body::velocity() const {
    return body_ ? toUnits(body_->GetLinearVelocity()) : Vec2{};
}

void Body::setVelocity(Vec2 velocity) {
    if (body_) body_->SetLinearVelocity(toMetres(velocity));
}

float Body::spin() const {
    return body_ ? toDegrees(body_->GetAngularVelocity()) : 0;
}

void Body::setSpin(float degreesPerSecond) {
    if (body_) body_->SetAngularVelocity(toRadians(degreesPerSecond));
}

void Body::applyForce(Vec2 force, Vec2 point) {
    // The force is metric already, so only the point is converted: 60 units along an axis become 2
    // metres. The last argument wakes a sleeping body.
    if (body_) body_->ApplyForce(unscaled(force), toMetres(point), true);
}

void Body::applyImpulse(Vec2 impulse, Vec2 point) {
    if (body_) body_->ApplyLinearImpulse(unscaled(impulse), toMetres(point), true);
}

void Body::applyTorque(float torque) {
    if (body_) body_->ApplyTorque(torque, true);
}

void Body::moveTo(Vec2 position, float rotation) {
    if (!body_) return;
    body_->SetTransform(toMetres(position), toRadians(rotation));
    wakeWithNeighbours(*body_);
}

void Body::destroy() {
    // The pointer is cleared before `DestroyBody` ends the contacts, so by then this reads as
    // having no body, and a second call does nothing.
    if (body_) physics_->world_->box2d.DestroyBody(std::exchange(body_, nullptr));
}

}  // namespace crag
