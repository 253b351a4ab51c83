/*
 * Paints a glassy ball in layers, each over the last: halo and honeycomb skin, a dark ring, then a
 * light running round the rim and a fixed gleam. Whatever moves depends on time through whole
 * waves, so the film loops.
 */
#include "bake/paint/Shield.hpp"

#include "bake/paint/kit/Film.hpp"

namespace crag::bake::paint {
namespace {

constexpr double radius = 116;
constexpr Colour deep = rgb(0x1578d0);
constexpr Colour cyan = rgb(0x45cdee);
constexpr Colour pale = rgb(0xdcfaff);

/// From the centre of the nearest cell of a honeycomb whose cells are 1 across.
Vec withinCell(Vec at) {
    const Vec pitch{1, std::numbers::sqrt3};
    const auto within = [&](Vec place) {
        return Vec{std::remainder(place.x, pitch.x), std::remainder(place.y, pitch.y)};
    };
    // The centres form two rectangular grids, half a pitch apart. For {0.5, 0.8} the even grid
    // gives {0.5, 0.8} and the odd one about {0, -0.07}, which is nearer and wins.
    const Vec even = within(at);
    const Vec odd = within(at - pitch / 2);
    return even.length() < odd.length() ? even : odd;
}

/// `at` is on a ball of radius 1.
Colour skin(Vec at, double time) {
    // Avoids 0 / 0 at the centre and keeps asin defined outside the ball, where the shader is also
    // called.
    const double out = std::clamp(at.length(), 1e-6, 1.0);
    const Vec unrolled = at * (std::asin(out) / out * 3.1);
    const Vec inCell = withinCell(unrolled);
    const double toWall =
        0.5 - std::max(std::abs(inCell.x), (std::abs(inCell.x) + std::numbers::sqrt3 * std::abs(inCell.y)) / 2);
    // Subtracting `inCell` leaves the cell's centre, so a whole cell lights up at once.
    const double pulse = std::pow(0.5 + 0.5 * wave((unrolled - inCell).dot({0.07, 0.1}) - time), 4);

    Colour colour = mix(cyan, deep, smooth(at.dot({0.6, 0.8}), -0.3, 1)) * (0.14 + 0.6 * std::pow(out, 5));
    colour = (pale * (0.3 * pulse * (0.25 + out * out))).over(colour);
    return (pale * (smooth(toWall, 0.05, 0.015) * (0.1 + 0.4 * out * out + 0.4 * pulse))).over(colour);
}

void paintShield(Canvas& canvas, double time) {
    const Vec centre = canvas.centre();
    canvas.fillAround(centre, centre.x, [&](Vec at) {
        const double outside = at.length() - radius;
        const Colour halo = cyan * (smooth(outside, 11, -4) * (0.65 + 0.2 * wave(time)));
        return mix(halo, skin(at / radius, time), canvas.cover(outside));
    });
    canvas.ring(centre, radius, 7, deep);
    canvas.fillAround(centre, radius, [&](Vec at) {
        const double running = 0.5 + 0.5 * wave(3 * at.angle() / tau - time);
        const Colour rim = mix(cyan, white, running) * canvas.cover(std::abs(at.length() - radius + 3) - 1.8 - running);
        // Seven at the upper left, nought 0.45 radians to either side and negative beyond, which
        // covers nothing.
        const double thickness = 7 * (1 - square((at.angle() + tau * 3 / 8) / 0.45));
        return (white * (0.8 * canvas.cover(std::abs(at.length() - radius * 0.8) - thickness))).over(rim);
    });
}

}  // namespace

Frames shield() {
    return numbered("shield", film({.size = {256, 256}, .twin = false}, 32, paintShield, 2));
}

}  // namespace crag::bake::paint
