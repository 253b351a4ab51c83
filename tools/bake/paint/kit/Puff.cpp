/*
 * Shades one ball of smoke that can glow from within. The scalloped distance is used twice: from
 * the centre for the outline, and from a spot at the upper left for the light and the heat.
 */
#include "bake/paint/kit/Puff.hpp"

#include "bake/paint/kit/Chance.hpp"

namespace crag::bake::paint {
namespace {

constexpr Band fireTones[] = {{0.12, rgb(0x8e2a22)}, {0.23, rgb(0xdb3a1e)}, {0.38, rgb(0xff731c)},
                              {0.55, rgb(0xffab26)}, {0.73, rgb(0xffdf4f)}, {0.93, rgb(0xfffbdc)}};

/// The distance from the centre of a ball with a scalloped edge, which lies at about 1.
double scalloped(Vec at, double turn) {
    const double angle = at.angle() + turn;
    // Eight lobes to a turn; the divisor runs from 0.9 to 1, so the edge stays within the puff's
    // radius.
    return at.length() / (0.9 + 0.1 * std::abs(std::sin(4 * angle + 0.9 * std::sin(2 * angle + turn))));
}

}  // namespace

SmokeTones mix(const SmokeTones& from, const SmokeTones& to, double share) {
    return {mix(from.shade, to.shade, share), mix(from.base, to.base, share), mix(from.highlight, to.highlight, share)};
}

void paintPuff(Canvas& canvas, const Puff& puff) {
    // Also keeps the divisions by the radius from meeting nought.
    if (puff.radius < 0.5) return;
    constexpr Vec lightSpot{-0.2, -0.26};
    const Band smokeTones[] = {{0.1, puff.smoke.base}, {0.52, puff.smoke.highlight}};
    const double pixel = 1 / puff.radius;

    canvas.fillAround(puff.centre, puff.radius, [&](Vec offset) {
        const Vec at = offset / puff.radius;
        const double covered = smooth(scalloped(at, puff.turn), 1 + 0.6 * pixel, 1 - pixel - puff.softness);
        if (covered == 0) return Colour{};

        const double fromLight = scalloped(at - lightSpot, puff.turn + 1);
        const Colour smoke = banded(1 - fromLight, puff.smoke.shade, smokeTones, pixel + puff.softness / 2);
        const double mottling = noise(at * 2.2 + Vec{puff.turn * 3, puff.turn}, 1);
        const double heat = puff.heat + 0.1 - 0.3 * square(fromLight) + 0.05 * mottling;
        // The factor puts out a cold puff: at heat 0 the value could otherwise reach 0.15 at the
        // light spot, past the first fire tone at 0.12.
        return banded(heat * smooth(puff.heat, 0, 0.1), smoke, fireTones, 0.022) * (covered * puff.opacity);
    });
}

}  // namespace crag::bake::paint
