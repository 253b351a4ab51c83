/*
 * Keeps a fixed gun trained on the vehicle and shoots at it until an EMP turns the gun into a
 * loose wreck. Play starts a per-frame aim(), and pause stops it; both are heard through the scope
 * working_. In each frame aim() asks bearing() for a target and spins up, turns and fires, or
 * spins down. An EMP closes working_, and wreck() follows 400 ms later. The muzzle flash doubles
 * as the sign that the gun is spinning: it exists just as long as the gun fires.
 */
#include <utility>

#include "builders/Builders.hpp"
#include "builders/weapons/Bullet.hpp"
#include "core/Misc.hpp"
#include "level/LevelObject.hpp"
#include "level/effects/Explosion.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

BodyDef metalBody(BodyType type) {
    return {.type = type,
            .shape = shape::Traced{3},
            .material = {.density = 10, .friction = 1, .bounce = 0.8f},
            .filter = filterOf(Category::rock)};
}

/// Swings its barrels after a vehicle that is above it and within reach, and fires as it does. At rotation 0 they point
/// to the right.
class Minigun final : public LevelObject {
public:
    Minigun(Level& level, const Placement& record)
        : LevelObject(level),
          activationDistance_(record.properties.number("activationDistance", 700)),
          group_(layers().dynamic->add<Group>({})),
          base_(group_->add<Image>(standingAt(record), art().frame("minigun", "base"))),
          gun_(group_->add<Sprite>({.position = record.position + pivotFromCorner, .anchor = {0.17f, 0.85f}},
                                   art().sheet("minigun"), Sequence{13, 18, 240ms})),
          reach_(group_->add<Circle>({.position = gun_->position(), .visible = false}, activationDistance_)) {
        livesWith(group_);
        gun_->setFrame(3);
        identityOf(*base_).id = "minigunBase";
        base_->addBody(metalBody(BodyType::fixed));
        identityOf(*reach_).id = "bulletRadius";
        reach_->addBody(sensorBody(Category::bulletRadius, shape::Circle{activationDistance_}));
        // The gun and the reach circle are in the group, so they go when the base is destroyed.
        scope().listen(reactionsOf(*base_).destroy, [this] { group_.remove(); });

        working_.on<PlayMode>([this] {
            // PlayMode may come while aiming already runs. The check keeps it to one callback a
            // frame, or the gun would turn and fire twice as fast.
            if (!aiming_) aiming_ = working_.everyFrame([this] { aim(); });
        });
        working_.on<PauseMode>([this] {
            aiming_.cancel();
            spinDown();
        });
        working_.listen(reactionsOf(*base_).emp, [this](float grey) { disable(grey); });
        // The flash is not in group_ and the rattle loops, so both have to be ended here when the
        // scope closes.
        working_.onClose([this] { spinDown(); });
    }

private:
    static constexpr Vec2 pivotFromCorner{33, -29};
    static constexpr Vec2 sightFromPivot{0, -20};
    static constexpr Vec2 muzzleFromPivot{90, -23};
    static constexpr float field = 95;      ///< Degrees to either side of straight up.
    static constexpr float aimingLag = 20;  ///< In a frame, the gun turns by what is left divided by this.
    static constexpr int framesPerShot = 7;

    /// Where a point of the gun is now, turned and flipped with it.
    Vec2 onGun(Vec2 offset) const { return gun_->transform()(offset); }

    /// The vehicle's display angle, while it is within reach.
    std::optional<float> bearing() const {
        // Measured from the sight, which turns with the gun, not from the pivot. With the default
        // reach, a vehicle at 95 degrees and 699 away is a target, while one at 96 degrees or
        // exactly 700 away is not.
        if (!player().cart) return std::nullopt;
        const Vec2 toVehicle = player().cart->position() - onGun(sightFromPivot);
        const float angle = displayAngle(toVehicle);
        if (std::abs(angle) > field || toVehicle.length() >= activationDistance_) return std::nullopt;
        return angle;
    }

    void aim() {
        const auto angle = bearing();
        if (!angle) return spinDown();
        if (!flash_) spinUp();

        // A display angle of 0 is up, but the barrels point right at rotation 0, hence the 90. For
        // a vehicle straight above, a gun at 0 goes to -4.5 in the first frame and to about -8.8
        // in the next. As bearings end at 95 to either side, the target stays between -185 and 5.
        const float rotation = std::lerp(gun_->rotation(), *angle - 90, 1 / aimingLag);
        gun_->setRotation(rotation);
        // Past -90 the barrels point left, and the flip keeps the gun from lying upside down.
        // Rotation and scale must both be set before onGun() places the flash, as it reads the
        // gun's transform.
        gun_->setScale({1, rotation < -90 ? -1.0f : 1.0f});
        flash_->setRotation(rotation);
        flash_->setPosition(onGun(muzzleFromPivot));
        // The first shot comes in the seventh frame of aiming. The count is not reset by
        // spinDown(), so a later target may be shot at sooner.
        if (++framesSpun_ % framesPerShot == 0) fireBullet(level(), flash_->position(), rotation);
    }

    void spinUp() {
        rattle_ = sound().playSound(Sfx::miniGun, {.loop = true});
        gun_->play();
        flash_ = fireLayer(level()).add<Sprite>({.anchor = anchor::left, .blend = level().fireBlend()},
                                                art().sheet("minigun"), Sequence{20, 27, 320ms});
        flash_->play();
    }

    void spinDown() {
        // aim() calls this in every frame without a target, so the channel is emptied at once and
        // is not stopped a second time.
        sound().stopSounds(std::exchange(rattle_, {}));
        gun_->pause();
        flash_.remove();
    }

    void disable(float grey) {
        // Closing comes first: it ends the aiming, the sound and the flash, and a second EMP is no
        // longer heard. The delay below belongs to the object itself, so it still runs.
        working_.close();
        reach_.remove();
        tintGrey(*base_, grey);
        tintGrey(*gun_, grey);
        after(400ms, [this] { wreck(); });
    }

    /// It comes loose in one piece, and can be driven on.
    void wreck() {
        gun_->setPicture(art().frame("minigun", "mingun_0004_Frame-2"));
        // Until now the gun was only a picture. It needs a body of its own before the weld can
        // hold it to the base.
        gun_->addBody(metalBody(BodyType::dynamic));
        base_->body().setType(BodyType::dynamic);
        physics().join(*base_, *gun_, joint::Weld{base_->position()});
        identityOf(*base_).id = identityOf(*gun_).id = "platform";
    }

    float activationDistance_;
    Ref<Group> group_;
    Ref<Node> base_;
    Ref<Sprite> gun_;
    Ref<Node> reach_;
    Ref<Sprite> flash_;
    Scope working_{scope()};
    Handle aiming_;
    Channel rattle_;
    int framesSpun_ = 0;
};

}  // namespace

void builders::minigun(Level& level, const Placement& record) {
    level.spawn<Minigun>(record);
}

}  // namespace crag
