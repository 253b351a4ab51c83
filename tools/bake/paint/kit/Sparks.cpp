/*
 * Paints the three effects straight onto the canvas, the flash pixel by pixel and the sparks and
 * arcs as tapering lines. Their unevenness comes from dice seeded with the caller's number. The
 * flash seeds new dice at every pixel, while the other two draw from one sequence, so there the
 * order and number of draws matter.
 */
#include "bake/paint/kit/Sparks.hpp"

#include "bake/paint/kit/Chance.hpp"

namespace crag::bake::paint {

void paintFlash(Canvas& canvas, Vec centre, double radius, unsigned seed) {
    if (radius < 1) return;
    constexpr int points = 11;
    constexpr double waist = 0.45;
    constexpr Band tones[] = {{0.2, rgb(0xffdf4f)}, {0.45, white}};
    canvas.fillAround(centre, radius, [&](Vec at) {
        const double around = fraction(at.angle() / tau + seed * 0.37) * points;
        // Seeding by the point's number gives all pixels of one point the same tip.
        const double tip = Dice(seed * points + static_cast<unsigned>(around)).between(0.65, 1);
        // With a radius of 100, the edge lies at 45 between two points and at 65 to 100 on a tip.
        const double edge = radius * std::lerp(waist, tip, square(1 - std::abs(2 * fraction(around) - 1)));
        return banded(1 - at.length() / edge, rgb(0xff9422), tones, 0.05) * canvas.cover((at.length() - edge) / 2);
    });
}

void paintSparks(Canvas& canvas, const Sparks& sparks, double time) {
    Dice dice(sparks.seed);
    for (int index = 0; index < sparks.count; ++index) {
        const Vec flight =
            polar(tau * (index + dice.between(0, 1)) / sparks.count, sparks.reach * dice.between(0.7, 1));
        // The divisor makes sparks die at different moments: one that draws 0.6 is gone at time
        // 0.6, and none outlives time 1.
        const double age = time / dice.between(0.6, 1);
        // Skip only after the draws, or the later sparks would change course when this one
        // vanishes.
        if (age <= 0 || age >= 1) continue;
        const auto placeAt = [&](double when) {
            return sparks.origin + flight * easeOut(when) + Vec{0, 0.16 * sparks.reach * square(when)};
        };
        const Vec tail = placeAt(std::max(age - 0.13, 0.0));
        const double radius = sparks.thickness * (1 - square(age));
        canvas.line(tail, placeAt(age), 0, radius, rgb(0xff8a1e));
        canvas.line(tail, placeAt(age), -0.5, radius * 0.55, rgb(0xfff3a8));
    }
}

void paintArc(Canvas& canvas, Vec from, Vec to, double thickness, unsigned seed) {
    constexpr int kinks = 5;
    const Vec span = to - from;
    Dice dice(seed);
    std::vector<Vec> path{from};
    for (int kink = 1; kink <= kinks; ++kink) {
        const double aside = dice.between(0.02, 0.15) * ((kink + seed) % 2 ? 1 : -1);
        // Kink 1 lies 14 to 20 % along the span and kink 2 34 to 40 %, so they never swap places.
        path.push_back(from + span * ((kink + dice.between(-0.3, 0)) / kinks) + Vec{-span.y, span.x} * aside);
    }
    const auto trace = [&](double radius, Colour colour) {
        const auto radiusAt = [&](int kink) { return radius * (1 - 0.75 * kink / kinks); };
        for (int kink = 0; kink < kinks; ++kink) {
            canvas.line(path[kink], path[kink + 1], radiusAt(kink), radiusAt(kink + 1), colour);
        }
    };
    // The glow goes first, so that the bright core lies on top of it.
    trace(thickness * 2.1, rgb(0x1f8fe8) * 0.8);
    trace(thickness * 0.9, rgb(0xf0fdff));
}

}  // namespace crag::bake::paint
