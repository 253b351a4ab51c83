// What the player collects.
#include "bake/sound/Recipe.hpp"
#include "bake/sound/kit/Layers.hpp"

namespace crag::bake::sound {
namespace {

using namespace note;

Sound collectfuelPickup() {
    const Instrument glug = [](Seconds length, double hertz) {
        return sine(length, glide(hertz, hertz * 2, length)).struck(5ms);
    };
    const Sound can = clang(110ms, 380) * 0.5 + arpeggio(glug, 90ms, 60ms, {240, 300, 370});
    return (can + arpeggio(chime, 450ms, 65ms, {c5, e5, g5, c6}).at(90ms) * 0.6).reverberant(450ms, 0.2);
}

/// Coins come in rows, and faster still when they are counted: short enough not to pile up.
Sound cashRegister() {
    const Sound drawer = clang(50ms, 1100) + knock(40ms, 520) * 0.5;
    return drawer * 0.7 + chime(90ms, e6).at(15ms) * 0.6 + (chime(380ms, c7) * 0.7 + chime(320ms, g6) * 0.4).at(65ms);
}

}  // namespace

Recipes pickupRecipes() {
    return {
        {"collectfuelPickup", collectfuelPickup, Loudness::clear},
        {"cashRegister", cashRegister, Loudness::soft},
    };
}

}  // namespace crag::bake::sound
