/*
 * Builds the base, its body and the turret in one group, and wires up the reactions to blasts and
 * EMPs. Derived classes add the turret and put their own timers into the working scope. Firing
 * works out the muzzle from the base's pose and the turret's heading, so addTurret must come
 * before fire.
 */
#include "builders/weapons/Emplacement.hpp"

#include "core/Misc.hpp"
#include "level/effects/Explosion.hpp"

namespace crag {
namespace {

/// The turret's pivot lies below its picture, inside the base.
constexpr Vec2 turretAnchor{0.5f, 1.65f};
constexpr float rocketOffset = 55;

}  // namespace

Emplacement::Emplacement(Level& level, const Pose& pose, const Picture& base, BodyType type, const RocketKind& rockets)
    : LevelObject(level),
      rockets_(rockets),
      group_(layers().dynamic->add<Group>({})),
      base_(group_->add<Image>(pose, base)) {
    livesWith(group_);
    pausesWithWorld(scope());
    prepareRockets(level);
    identityOf(*base_).id = "cannonBase";
    shapeBase(base, type);
    scope().listen(reactionsOf(*base_).destroy, [this] { group_.remove(); });
    scope().listen(reactionsOf(*base_).preDestroy, [this] {
        // The constructor sets this up before a turret exists, hence the test.
        if (turret_) tween(turret_, charring);
    });
    onEmp(base_, [this](float grey) {
        // Only the work ends. The reactions to blasts are held by the outer scope, so a dead
        // emplacement can still be destroyed.
        working_.close();
        for (const auto& part : group_->children()) tintGrey(*part, grey);
    });
}

void Emplacement::shapeBase(const Picture& picture, BodyType type) {
    // Set before the body is added, since the body's shape is traced.
    base_->setPicture(picture);
    base_->addBody({.type = type,
                    .shape = shape::Traced{3},
                    .material = {.density = 10, .friction = 15, .bounce = 0.1f},
                    .filter = filterOf(Category::rock)});
}

void Emplacement::addTurret(float rotation) {
    turret_ = group_->add<Image>({.position = pivot(), .anchor = turretAnchor, .rotation = rotation},
                                 art().frame("cannon", nameOf(rockets_.mode) + "Turret"));
    turret_->toBack();
    identityOf(*turret_).id = "cannonTurret";
}

Vec2 Emplacement::pivot() const {
    // The offset turns with the base. Unturned and 100 wide, it puts the pivot 50 to the right of
    // the base's position and 5 up.
    return base_->position() + Vec2{base_->width() / 2, -5}.rotated(base_->rotation());
}

void Emplacement::fire() {
    const float heading = turret_->rotation();
    launchRocket(level(), rockets_, pivot() + displayDirection(heading) * rocketOffset, heading);
}

}  // namespace crag
