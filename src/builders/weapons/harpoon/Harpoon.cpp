/*
 * Takes the player from touching a folded launcher to swinging on a chain. deploy() sets up the
 * gun, which calls launch() with the head; fly() then pays out the chain in each frame until the
 * head hits something or leaves the map. After a hit, fasten() starts the winch if the chain still
 * reaches the vehicle. gun_, chain_ and winch_ are filled in this order, and each stage relies on
 * those before it. The harpoon finishes by removing its empty group, with which the object lives.
 */
#include "builders/Builders.hpp"
#include "builders/weapons/LauncherTrigger.hpp"
#include "builders/weapons/TailDrag.hpp"
#include "builders/weapons/harpoon/HarpoonGun.hpp"
#include "builders/weapons/harpoon/Winch.hpp"
#include "core/Freeze.hpp"
#include "core/Misc.hpp"

namespace crag {
namespace {

/// Stands folded until the vehicle touches it. The player then shoots its head into something, and swings on the chain.
class Harpoon final : public LevelObject {
public:
    Harpoon(Level& level, const Placement& record)
        : LevelObject(level),
          handle_(layers().dynamic->add<Group>({})),
          launcher_(layers().dynamic->add<Image>(standingAt(record), art().frame("harpoon", "harpoonMinimize"))) {
        livesWith(handle_);
        identityOf(*launcher_).id = "platform";
        // Kinematic until the first PlayMode, so that the launcher does not fall before the world
        // runs.
        launcher_->addBody({.type = BodyType::kinematic,
                            .shape = shape::Traced{3},
                            .material = {.density = 10, .friction = 10, .bounce = 0},
                            .filter = filterOf(Category::rock)});
        freeze::withWorld(*launcher_);
        on<PlayMode>([this] { launcher_->body().setType(BodyType::dynamic); });
        const Handle trigger = armLauncher(level, scope(), *launcher_, [this] { deploy(); });
        onEmp(launcher_, [this, trigger](float grey) {
            tintGrey(*launcher_, grey);
            // A launcher that was disabled before the touch stays folded for good.
            trigger.cancel();
        });
    }

private:
    static constexpr float flightSpeed = 3500;
    static constexpr float dragFactor = 5;
    static constexpr float biteDepth = 15;
    static constexpr int slackRuns = 5;  ///< Each pays out one more link at least.
    static constexpr Millis pullDelay = 300ms;
    static constexpr Millis breakCheckPeriod = 30 * frameTime;

    void deploy() {
        hold_.begin();
        gun_.emplace(level(), scope(), *launcher_, [this](Ref<Node> head, Vec2 direction) { launch(head, direction); });
        // The gun is built from the launcher's node, so that may go only now.
        launcher_.remove();
        scope().onClose([this] { level().camera.shouldShake = true; });
    }

    void launch(const Ref<Node>& head, Vec2 direction) {
        head_ = head;
        identityOf(*head_).id = "harpoon";
        head_->addBody({.shape = shape::Traced{3},
                        .material = {.density = 80, .friction = 0, .bounce = 0.1f},
                        .filter = filterOf(Category::rock),
                        .sensor = true,
                        .bullet = true});
        head_->body().setVelocity(direction * flightSpeed);
        freeze::withWorld(*head_);
        chain_.emplace(level(), head_);
        flight_.everyFrame([this] { fly(); });
        flight_.listen(head_->contacted, [this](const Contact& contact) {
            // The chain's links carry ignoreProjectile, so the head passes through them.
            if (contact.began && contact.other && !identityOf(*contact.other).ignoreProjectile) hit(*contact.other);
        });
    }

    Vec2 facing() const { return toCartesianCoordinates(1, head_->rotation()); }

    void fly() {
        // Only the right edge is watched. The head is gone after this, so the steps below must not
        // run.
        if (head_->x() > level().map.size.x) {
            head_.remove();
            gun_->settle();
            return end();
        }
        applyTailDrag(*head_, facing(), dragFactor);
        payOut();
    }

    /// When the chain runs out, the head flies on with it and the vehicle stays behind.
    void payOut() {
        // Once the chain has run out, this does nothing more. The vehicle is thus released and the
        // sound played only once, although fly() comes here in every frame.
        if (chainRanOut_ || chain_->payOut()) return;
        chainRanOut_ = true;
        hold_.end();
        sound().playSound(Sfx::harpoonCut);
        gun_->settle();
        level().camera.shouldShake = true;
    }

    void hit(Node& target) {
        // Stops fly() and the contact listener first, so that a second contact cannot stick the
        // head in again.
        flight_.cancel();
        sound().playSound(Sfx::harpoonHit);
        stickIn(target);
        chain_->calm();
        unlock(Achievement::harpoonHit);
        gun_->settle();
        for (int run = 0; run < slackRuns; ++run) payOut();
        // Tested after the slack is paid out, because those very runs may use up the last links.
        chainRanOut_ ? end() : fasten();
    }

    void stickIn(Node& target) {
        // A frame's flight is nearly the head's length, so it may have gone in with the chain behind it.
        const Vec2 toTip = facing() * head_->width() / 2;
        // The ray runs from one head length behind the centre to the tip. If the head is 60 long
        // and enters at point p, its centre is put 15 before p, and the tip is 15 deep. Other
        // nodes on the ray are passed over, and if the target is not among them the head stays
        // where it is.
        for (const RayHit& entry : physics().castRay(head_->position() - toTip * 2, head_->position() + toTip)) {
            if (&*entry.node == &target) head_->setPosition(entry.point + facing() * biteDepth - toTip);
        }
        Node& head = *head_;
        head.body().setVelocity({});
        // Joined after the move, so that the weld holds the corrected position.
        Joint weld = physics().join(head, target, joint::Weld{head.position()});
        // Listens in the head's own scope, because the head stays stuck as debris after the
        // harpoon is over and can still be hit by an EMP. The weld and the group's reference are
        // captured as copies for the same reason.
        head.scope().listen(reactionsOf(head).emp, [&head, weld, handle = handle_](float grey) mutable {
            tintGrey(head, grey);
            head.body().setSensor(false);
            weld.remove();
            handle.remove();
        });
    }

    void fasten() {
        winch_.emplace(level(), scope(), *chain_);
        // The world stays frozen until then.
        after(pullDelay, [this] { hold_.pull(); });
        scope().every(breakCheckPeriod, [this] {
            if (chain_->breakIfStretched()) end();
        });
        on<CutRope>([this] {
            sound().playSound(Sfx::harpoonCut);
            // Carries this harpoon's own id, by which the listener below knows it and lets it
            // pass.
            command(command::HarpoonCollision{command::HarpoonCollision::Action::end, this});
            end();
        });
        on<CustomCollision>([this](const CustomCollision& event) {
            const auto* order = std::get_if<command::HarpoonCollision>(&event.command);
            // Any other command on this channel ends the harpoon, be it the vehicle's explosion or
            // another harpoon's order.
            if (!order || order->id != this) end();
        });
    }

    // Removing the group ends the whole object, and with it the hold on the vehicle. Callers make
    // this their last step, since members may be gone afterwards.
    void end() const { handle_.remove(); }

    Ref<Group> handle_;  ///< Empty: the pieces outlast the harpoon, as debris.
    Ref<Node> launcher_;
    Ref<Node> head_;
    AimingHold hold_{level(), scope(), this};
    Scope flight_{scope()};
    std::optional<HarpoonGun> gun_;
    std::optional<Chain> chain_;
    std::optional<Winch> winch_;
    bool chainRanOut_ = false;
};

}  // namespace

void builders::harpoon(Level& level, const Placement& record) {
    level.spawn<Harpoon>(record);
}

}  // namespace crag
