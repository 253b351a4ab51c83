/*
 * Builds the cart and its wheels as sprites and swaps their sensors for real bodies and back.
 * addPhysics() creates the bodies first and then joins them: a sprung wheel joint for each wheel
 * and a distance joint between the two. removePhysics() saves the cart's velocity, which the next
 * addPhysics() hands to all three parts. Locking and unlocking take effect a frame later and share
 * one handle, so the later call wins.
 */
#include "builders/vehicle/Chassis.hpp"

#include <iterator>

#include "core/Freeze.hpp"

namespace crag {
namespace {

constexpr float wheelRadius = tuning::wheelSize / 2;
constexpr Material cartMaterial{.density = 4, .friction = 0.5f, .bounce = 0.2f};
constexpr Material tyreMaterial{.density = 2, .friction = 1.5f, .bounce = 1};
constexpr Spring suspension{.frequency = 9, .dampingRatio = 1};
constexpr Spring wheelbase{.frequency = 10, .dampingRatio = 0};

/// The frames of a sequence are its levels of dirt.
constexpr Sequence cartFrames{1, 4};
// Both sequences have four frames, so one dirt number serves cart and tyres in soil().
constexpr Sequence tyreFrames{5, 8};

const Sheet& sheetFor(Level& level) {
    return level.game.art.sheet(vehicleSheetName(level));
}

Ref<Sprite> addPart(Level& level, Group& group, std::string id, const Pose& pose, Sequence frames) {
    const auto part = group.add<Sprite>(pose, sheetFor(level), frames);
    identityOf(*part) = {.id = std::move(id), .ignoreProjectile = true};
    return part;
}

Ref<Sprite> addWheel(Level& level, Group& group, std::string id, Vec2 center) {
    return addPart(level, group, std::move(id), {.position = center, .size = Vec2::both(tuning::wheelSize)},
                   tyreFrames);
}

}  // namespace

// The parts are made from the level argument, since level_ is declared after them and is not yet
// set.
Chassis::Chassis(Level& level, Group& group, Vec2 center)
    : cart(addPart(level, group, "player", {.position = center}, cartFrames)),
      wheels{addWheel(level, group, "wheel1", center + restOffsets[0]),
             addWheel(level, group, "wheel2", center + restOffsets[1])},
      level_(level) {
    cart->addBody(sensorBody(Category::player));
    for (const auto& wheel : wheels) wheel->addBody(sensorBody(Category::player, shape::Circle{wheelRadius}));
}

Vec2 Chassis::wheelOffset(std::size_t wheel, float scale) const {
    return (restOffsets[wheel] * scale).rotated(cart->rotation());
}

BodyDef Chassis::cartBody() const {
    const Outline& outline = sheetFor(level_).frame(1).outline(1);
    BodyDef body{.shape = shape::Polygon{outline}, .material = cartMaterial, .filter = filterOf(Category::player)};
    if (level_.isDesert()) {
        // The off-roader's nose counts twice: that is its engine.
        Outline nose;
        // On a cart 100 wide this keeps the outline points beyond x = 70.
        std::ranges::copy_if(outline, std::back_inserter(nose), [&](Vec2 p) { return p.x > 0.7f * cart->width(); });
        body.more.push_back({shape::Polygon{nose}, body.material, body.filter});
    }
    return body;
}

void Chassis::addPhysics() {
    Physics& physics = level_.game.engine.physics;
    cart->addBody(cartBody()).setVelocity(savedVelocity_);
    for (const auto& wheel : wheels) {
        wheel->addBody({.shape = shape::Circle{wheelRadius * scale()},
                        .material = tyreMaterial,
                        .filter = filterOf(Category::player),
                        .bullet = true});
        // Wheels that started from rest would trip a moving cart.
        wheel->body().setVelocity(savedVelocity_);
        // Speed along the cart divided by the wheel's radius gives radians: 100 over a radius of
        // 20 is 5 a second, or about 286 degrees.
        wheel->body().setSpin(toDegrees(savedVelocity_.rotated(-cart->rotation()).x / (wheelRadius * scale())));
        // Sprung along the cart's own upright, also when it gets its bodies back on a slope.
        physics.join(*cart, *wheel, joint::Wheel{wheel->position(), Vec2{0, 1}.rotated(cart->rotation()), suspension});
    }
    physics.join(*wheels[0], *wheels[1], joint::Distance{wheels[0]->position(), wheels[1]->position(), wheelbase});
}

// The velocity must be read while the cart still has its body.
void Chassis::removePhysics() {
    savedVelocity_ = cart->body().velocity();
    for (const auto& part : parts()) part->removeBody();
}

void Chassis::lock() {
    for (const auto& part : parts()) part->body().setVelocity({});
    for (const auto& wheel : wheels) {
        wheel->body().setLinearDamping(0);
        wheel->body().setSpin(0);
    }
    lockChange_.cancel();
    lockChange_ = cart->scope().nextFrame([this] {
        for (const auto& part : parts()) freeze::pause(*part);
    });
}

void Chassis::unlock() {
    // Drops a lock that has not yet taken effect. A cart without a body, or one that is not fixed,
    // then has nothing to resume.
    lockChange_.cancel();
    if (!cart->body() || cart->body().type() != BodyType::fixed) return;
    level_.camera.cameraEnterFrame = true;
    lockChange_ = cart->scope().nextFrame([this] {
        for (const auto& part : parts()) freeze::resume(*part, {.scaleAmount = 5});
    });
}

// Each part gets the full impulse, so the vehicle as a whole gets three times as much.
void Chassis::kick(Vec2 impulse) {
    for (const auto& part : parts()) part->body().applyImpulse(impulse, part->position());
}

// At rest the two distances are about 51.6 and 54.7, together 106. Below 90 the springs have given
// way; at scale 0.7 the limit is 63.
bool Chassis::isCompressed() const {
    constexpr float crushedReach = 90;
    const auto reach = [this](const Ref<Sprite>& wheel) { return (wheel->position() - cart->position()).length(); };
    return reach(wheels[0]) + reach(wheels[1]) < crushedReach * scale();
}

// The cart's frame sets the count for all parts: at 2, mud gives 3 and any other terrain gives 1.
void Chassis::soil(Terrain terrain) {
    const int dirt = cart->frame() + (terrain == Terrain::mud ? 1 : -1);
    for (const auto& part : parts()) part->setFrame(dirt);
}

}  // namespace crag
