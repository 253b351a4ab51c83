/*
 * Spawns a bullet as a level object that flies at constant velocity and settles its own end.
 * Contacts lead to one of three outcomes: passing over things it ignores, vanishing on leaving the
 * gun's radius, or striking something. A strike on an unshielded vehicle is reported as a command,
 * and the vehicle does the damage itself.
 */
#include "builders/weapons/Bullet.hpp"

#include "level/LevelObject.hpp"
#include "level/effects/Explosion.hpp"

namespace crag {
namespace {

/// Flies straight until it hits something or leaves a minigun's reach. It hangs in the air while the world is frozen.
class Bullet final : public LevelObject {
public:
    Bullet(Level& level, Vec2 muzzle, float rotation)
        : LevelObject(level),
          bullet_(layers().dynamic->add<Image>({.position = muzzle, .rotation = rotation},
                                               art().frame("minigun", "bullet"))) {
        livesWith(bullet_);
        // A whole number from -100 to 100 is scaled to degrees, so 50 turns the shot by 1 degree.
        const float spread = maxSpread * static_cast<float>(random().between(-100, 100)) / 100;
        const Vec2 velocity = Vec2{speed, 0}.rotated(rotation + spread);
        bullet_->addBody({.material = {.density = 500, .friction = 0, .bounce = 0.1f},
                          .filter = filterOf(Category::bullet),
                          .bullet = true,
                          .gravityScale = 0});
        bullet_->body().setVelocity(velocity);
        on<PauseMode>([this] { bullet_->body().setVelocity({}); });
        // The launch velocity was captured by value, so the bullet resumes with it even if a
        // bounce had changed its course before the pause.
        on<PlayMode>([this, velocity] { bullet_->body().setVelocity(velocity); });
        onContact(bullet_, [this](const Contact& contact) { meet(contact); });
    }

private:
    static constexpr float speed = 600;
    static constexpr float maxSpread = 2;  ///< Degrees to either side.

    void meet(const Contact& contact) {
        const std::string& id = idOf(*contact.other);
        // The bullet starts within this radius, so entering it means nothing and the end of the
        // contact removes the bullet.
        if (id == "bulletRadius") {
            if (!contact.began && contact.other) bullet_.remove();
        } else if (contact.began && id != "vortex" && id != "shockWave") {
            // A shielded vehicle is treated like a wall. The effect comes before the removal
            // because leaveHole reads the bullet's position.
            isVehicle(*contact.other) && !player().shielded ? pierceVehicle() : leaveHole();
            bullet_.remove();
        }
    }

    void pierceVehicle() {
        post(Screenshot{PhotoReason::minigun});
        command(command::BulletCollision{});
        sound().playSound(Sfx::bulletHitCar);
    }

    void leaveHole() {
        sound().playSound(Sfx::bulletHit);
        playOnce(*fireLayer(level()).add<Sprite>({.position = bullet_->position(), .blend = level().fireBlend()},
                                                 art().sheet("minigun"), Sequence{3, 12, 320ms, false}));
    }

    Ref<Node> bullet_;
};

}  // namespace

void fireBullet(Level& level, Vec2 muzzle, float rotation) {
    level.spawn<Bullet>(muzzle, rotation);
}

}  // namespace crag
