/*
 * Switches the upward push in Drive on while feathers last, and off when the countdown or the
 * scope ends.
 */
#include "builders/vehicle/Floating.hpp"

namespace crag {

Floating::Floating(Scope& owner, Sound& sound, Drive& drive) : scope_(owner), sound_(sound), drive_(drive) {
    pausesWithWorld(scope_);
    scope_.onClose([this] { end(); });
}

void Floating::addFeather() {
    constexpr int secondsPerFeather = 6;
    // A second loop would overwrite breeze_ and leave the first without a handle to fade it.
    if (!countdown_.isRunning()) breeze_ = sound_.playSound(Sfx::feather, {.loop = true, .fadeIn = 700ms});
    drive_.floatLikeAFeather = true;
    countdown_.add(secondsPerFeather);
}

void Floating::end() {
    drive_.floatLikeAFeather = false;
    sound_.fadeSounds(breeze_);
}

}  // namespace crag
