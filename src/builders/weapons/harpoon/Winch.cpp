/*
 * Turns the rope and drive buttons into changes of the chain's length and pushes on the vehicle.
 * press() only notes which button is held and starts wind(), which chains one animated step to the
 * next until nothing is held or the chain is at its limit. The tether between chain and vehicle
 * stretches or shrinks during a step, so links come and go without a jerk.
 */
#include "builders/weapons/harpoon/Winch.hpp"

#include "core/Misc.hpp"

namespace crag {
namespace {

constexpr int fewestLinks = 5;
constexpr Millis climbStep = 150ms;
constexpr Millis extendStep = 99ms;
constexpr float swingImpulse = 40;

}  // namespace

Winch::Winch(Level& level, Scope& owner, Chain& chain) : level_(level), scope_(owner), chain_(chain) {
    chain_.fasten(Chain::tightTether);
    level_.controls.ropeExtras();
    scope_.on<ClimbRope>([this](const ClimbRope& button) { press(Control::climbRope, button.phase); });
    scope_.on<ExtendRope>([this](const ExtendRope& button) { press(Control::extendRope, button.phase); });
    scope_.on<OnLeft>([this](const OnLeft& button) { swing(button.phase, 90); });
    scope_.on<OnRight>([this](const OnRight& button) { swing(button.phase, -90); });
    scope_.onClose([this] {
        level_.controls.removeRopeExtras();
        chain_.unfasten();
    });
}

void Winch::press(Control button, Phase phase) {
    // Only the button pressed last counts: after climb, then extend, letting go of climb changes
    // nothing.
    if (phase == Phase::ended && held_ == button) held_.reset();
    if (phase != Phase::began) return;
    held_ = button;
    // A running step calls wind() at its end and finds the new button there; a second start would
    // run two steps at once.
    if (!winding_) wind();
}

/// Takes one step, and so on for as long as a button is held.
void Winch::wind() {
    if (held_ == Control::climbRope && chain_.count() > fewestLinks) return reelIn();
    if (held_ == Control::extendRope && !chain_.isAllOut()) return letOut();
    winding_ = false;
}

void Winch::reelIn() {
    // winding_ is still false on the first step, so the sound begins with the second in a row.
    if (winding_) level_.game.sound.playSound(Sfx::harpoonChain);
    chain_.removeLink();
    // The tether first takes over the length of the removed link, then shrinks. letOut() does the
    // reverse.
    chain_.fasten(Chain::pitch);
    runTether(Chain::pitch, Chain::tightTether, climbStep, [this] { wind(); });
}

void Winch::letOut() {
    level_.game.sound.playSound(Sfx::harpoonChainDown);
    runTether(Chain::tightTether, Chain::pitch, extendStep, [this] {
        chain_.addLink();
        chain_.fasten(Chain::tightTether);
        wind();
    });
}

void Winch::runTether(float from, float to, Millis time, Scope::Action then) {
    winding_ = true;
    scope_.animate(
        time, [=, this](float progress) { chain_.setTetherLength(std::lerp(from, to, progress)); }, std::move(then));
}

/// `side` is the turn from the chain's direction to that of the push.
void Winch::swing(Phase phase, float side) const {
    if (phase != Phase::began || level_.player.grounded) return;
    Node& cart = *level_.player.cart;
    // With the chain's reach straight down at 90, the left button gives 180, a push to the left.
    cart.body().applyImpulse(toCartesianCoordinates(swingImpulse, angleOf(chain_.reach()) + side), cart.position());
}

}  // namespace crag
