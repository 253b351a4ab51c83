#include "bake/paint/Night.hpp"

#include "bake/paint/kit/Film.hpp"

namespace crag::bake::paint {
namespace {

/// The game stretches the overlay over this many units each way, and lays it so that the vehicle's centre is here.
constexpr double overlaySpan = 8192;
constexpr Vec vehicle{4332.3, overlaySpan - 4039.9};

/// `at` is in units from the vehicle's centre.
double brightness(Vec at) {
    constexpr double dip = 0.05;
    const Vec fromLamp = at - Vec{-20, 0};
    const double beam = smooth(std::abs(fromLamp.angle() - dip), 0.42, 0.2) * smooth(fromLamp.length(), 1150, 380);
    const double pool = 0.8 * smooth((at - Vec{10, 15}).length(), 260, 60);
    return beam + pool - beam * pool;
}

}  // namespace

Artwork nightOverlay() {
    // It multiplies the scene: what is light in the picture keeps its colour.
    constexpr int side = 512;
    return still({.size = {side, side}, .twin = false}, [](Canvas& canvas) {
        canvas.fill(
            [](Vec at) { return mix(rgb(0x141a38), rgb(0xfff6dc), brightness(at * (overlaySpan / side) - vehicle)); });
    });
}

Artwork interiorLights() {
    return still({.size = {160, 96}, .twin = false}, [](Canvas& canvas) {
        canvas.glow(canvas.centre(), 47, rgb(0xffc56a));
        canvas.glow(canvas.centre(), 24, rgb(0xfff2cc));
        canvas.glow(canvas.centre() + Vec{53, 15}, 26, white);
        canvas.glow(canvas.centre() + Vec{-56, 15}, 18, rgb(0xff3020));
    });
}

}  // namespace crag::bake::paint
