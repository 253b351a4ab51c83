/*
 * Decides when a vehicle sets off a launcher, and holds the vehicle while the player aims. A
 * contact handler weighs the launcher's footing and its tilt before the hit, then deploys it or
 * knocks it over. AimingHold is a small state machine from free through aiming to on the rope, and
 * reports its steps to the vehicle as harpoon commands.
 */
#include "builders/weapons/LauncherTrigger.hpp"

#include <utility>

#include "level/Identity.hpp"

namespace crag {
namespace {

using Action = command::HarpoonCollision::Action;

constexpr float uprightTilt = 5;
constexpr float toppledTilt = 80;

void knockAway(Level& level, Node& launcher) {
    constexpr float impulse = 100;
    constexpr float lever = 130;
    // Applied away from the launcher's position, so that the push also makes it spin.
    launcher.body().applyImpulse(Vec2{impulse, 0}.rotated(launcher.rotation()),
                                 launcher.position() + Vec2{0, lever}.rotated(-launcher.rotation()));
    level.game.sound.playSound(Sfx::harpoonFail);
}

}  // namespace

Handle armLauncher(Level& level, Scope& scope, Node& launcher, Scope::Action deploy) {
    struct Watch {
        Pose undisturbed;  ///< A contact is heard after its step, in which a fast vehicle has already shoved the
                           ///< launcher.
        int footing = 0;
        Handle armed;
    };
    // Shared by the frame listener and the contact handler, both of which outlive this call.
    const auto watch = std::make_shared<Watch>(Watch{launcher.pose()});
    launcher.scope().everyFrame([watch, &launcher] { watch->undisturbed = launcher.pose(); });

    auto hear = [watch, &level, &launcher, deploy = std::move(deploy)](const Contact& contact) {
        if (idOf(*contact.other) == "platform") watch->footing += contact.began ? 1 : -1;
        // The vehicle counts only while at least one platform contact is open, so a launcher in
        // mid-air does not react.
        if (!contact.began || !isVehicle(*contact.other) || watch->footing <= 0) return;

        const float tilt = std::abs(wrapDegrees(watch->undisturbed.rotation));
        // Between 5 and 80 degrees nothing happens and the launcher stays armed. Wrapping makes
        // 357 a tilt of 3, which is upright.
        if (tilt >= uprightTilt && tilt <= toppledTilt) return;
        watch->armed.cancel();
        if (tilt > toppledTilt) return knockAway(level, launcher);
        // Takes back the shove of the hit, so that deployment starts from where the launcher
        // stood.
        launcher.setPosition(watch->undisturbed.position);
        launcher.setRotation(watch->undisturbed.rotation);
        deploy();
    };
    // The handler needs the handle too, to disarm itself on its first success or failure.
    return watch->armed = scope.listen(launcher.contacted, std::move(hear));
}

AimingHold::AimingHold(Level& level, Scope& owner, const void* sender) : level_(level), sender_(sender) {
    // Closing the owner's scope in the middle of aiming must not leave the world frozen and the
    // car locked.
    owner.onClose([this] { end(); });
}

void AimingHold::begin() {
    if (!level_.isRunning()) return;
    state_ = State::aiming;
    level_.game.post(PauseMode{});
    send(Action::start);
}

void AimingHold::pull() {
    // A pull out of turn, or without a cart, ends the hold instead.
    if (state_ != State::aiming || !level_.player.cart) return end();
    state_ = State::onRope;
    send(Action::pulling);
}

void AimingHold::end() {
    // The state is freed before anything is sent, so a repeated end sends nothing.
    const State was = std::exchange(state_, State::free);
    if (was != State::free) send(Action::end);
    // Only aiming keeps the world frozen. Once on the rope, the vehicle has resumed it on the
    // pulling command.
    if (was == State::aiming && level_.isRunning()) level_.game.post(PlayMode{});
}

void AimingHold::send(Action action) const {
    level_.game.post(CustomCollision{command::HarpoonCollision{action, sender_}});
}

}  // namespace crag
