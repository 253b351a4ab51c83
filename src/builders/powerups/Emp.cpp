/*
 * Runs the EMP as a chain of timed steps. The first touch locks the car, freezes the world and
 * lets a black circle grow. When the circle is full, a physics query gathers the nodes that listen
 * for an EMP and queues them by distance. They are then struck one at a time, and after the last
 * one the icon fades and is removed. Closing the scope is what unlocks the car and resumes the
 * world.
 */
#include <deque>

#include "builders/Builders.hpp"
#include "builders/powerups/PowerUp.hpp"
#include "core/Misc.hpp"
#include "level/effects/Lightning.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

/// Holds the vehicle, sends out a shock wave, and disables all that the wave has reached, nearest first.
class Emp final : public LevelObject {
public:
    Emp(Level& level, const Placement& record)
        : LevelObject(level),
          icon_(
              layers().dynamicFront->add<Sprite>({.position = record.position + Vec2{radius, -radius}, .scale = {2, 2}},
                                                 art().sheet("empIcon"), shimmer)) {
        livesWith(icon_);
        layers().dynamicFront->toFront();
        identityOf(*icon_) = {.id = "emp", .name = "emp"};
        icon_->addBody(sensorBody(Category::sensor, shape::Circle{radius}, BodyType::kinematic));
        playsWithWorld(*icon_);
        pausesWithWorld(scope());
        fadesOnEmp(*icon_);
        onFirstVehicleTouch(icon_, [this] { trigger(); });
    }

private:
    using Lock = command::LockCar;

    struct Target {
        Ref<Node> node;
        Vec2 center;
        float distance = 0;
    };

    static constexpr float radius = 64;
    static constexpr float reach = 500;
    static constexpr float disabledGrey = 0.4f;
    static constexpr Millis strikeInterval = 600ms;

    void trigger() {
        icon_->removeBody();
        command(Lock{Lock::Action::start});
        freezeWorld();
        sendShockWave();
        // Tied to the closing and not to the last strike, so the car and the world are also
        // released if the object ends early.
        scope().onClose([this] {
            command(Lock{Lock::Action::end});
            resumeWorld();
        });
    }

    void sendShockWave() {
        constexpr float firstRadius = 40;
        const auto wave =
            layers().dynamicFront->add<Circle>({.position = icon_->position()}, firstRadius, color::black);
        identityOf(*wave).id = "shockWave";
        scope().onClose([wave] { wave.remove(); });
        sound().playSound(Sfx::empStart);
        // The circle is made with radius 40, and a scale of 500 / 40 = 12.5 brings it to the full
        // reach.
        tween(wave, {.time = 1500ms, .easing = easing::outExpo, .scale = Vec2::both(reach / firstRadius), .alpha = 0},
              [this, wave] {
                  findTargets(*wave);
                  after(50ms, [this] { strikeNext(); });
              });
    }

    void findTargets(Node& wave) {
        wave.addBody(sensorBody(Category::bullet, shape::Circle{reach}));
        for (const Ref<Node>& node : physics().overlapping(wave)) {
            // Ground and other nodes that nobody has given an EMP reaction are passed over.
            if (!reactionsOf(*node).emp.hasListeners()) continue;
            const Vec2 center = node->bounds().center();
            targets_.push_back({node, center, getDistance(icon_->position(), center)});
            unlock(Achievement::emp);
        }
        wave.remove();
        // Stable, so targets at equal distance keep the order in which the query found them.
        std::ranges::stable_sort(targets_, {}, &Target::distance);
    }

    void strikeNext() {
        // If nothing was in reach, the queue is empty at the first call and the icon fades at
        // once.
        if (!targets_.empty()) {
            strike(targets_.front());
            // Popped after the strike, because strike() holds a reference to this element.
            targets_.pop_front();
        }
        // Asked again after the pop, so no interval follows the last strike. Three targets are
        // struck at 0, 600 and 1200 ms, and the icon starts to fade at 1400 ms.
        if (targets_.empty()) {
            tween(icon_, {.time = 300ms, .delay = 200ms, .alpha = 0}, [this] { icon_.remove(); });
        } else {
            after(strikeInterval, [this] { strikeNext(); });
        }
    }

    void strike(const Target& target) {
        Group& layer = *layers().dynamicFront;
        const float paleness = static_cast<float>(random().between(7, 10)) / 10;
        createLightning(layer, random(),
                        {.from = target.center,
                         .to = icon_->position(),
                         .color = {paleness, paleness, 1, 0.8f},
                         .displacement = target.distance / 5});
        reactionsOf(*target.node).emp.emit(disabledGrey);
        post(Screenshot{PhotoReason::emp, 100ms});
        // Placed by the stored centre, which does not depend on what the listeners have just done
        // to the node.
        playOnce(*layer.add<Sprite>({.position = target.center, .scale = {6, 6}}, art().sheet("empDisable"),
                                    Sequence{1, 32, 1280ms, false}));
        sound().playSound(Sfx::empHit);
    }

    Ref<Sprite> icon_;
    std::deque<Target> targets_;
};

}  // namespace

void builders::emp(Level& level, const Placement& record) {
    level.spawn<Emp>(record);
}

}  // namespace crag
