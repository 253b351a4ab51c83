/*
 * Paints two electric films of 32 frames, an orb that pulses and a discharge that dies away. Both
 * draw their arcs with paintCrackle, which takes its dice from the number of the current strike,
 * so that arcs hold still for two frames and then jump. The orb's other motion depends on twice
 * the time, two beats to a film, so that its end meets its beginning.
 */
#include "bake/paint/Emp.hpp"

#include "bake/paint/kit/Chance.hpp"
#include "bake/paint/kit/Film.hpp"
#include "bake/paint/kit/Sparks.hpp"

namespace crag::bake::paint {
namespace {

constexpr Format format{{64, 64}};
constexpr int length = 32;
constexpr Colour cyan = rgb(0x45cdee);

/// Arcs strike anew at every other frame.
void paintCrackle(Canvas& canvas, int arcs, double from, double to, double thickness, double time) {
    // Times 6/32 and 7/32 both give strike 3, and 8/32 gives strike 4.
    const auto strike = static_cast<unsigned>(time * length / 2);
    Dice dice(strike);
    for (int arc = 0; arc < arcs; ++arc) {
        // Each arc has a sector of its own and starts within the first 0.6 of it, so that
        // neighbours do not start together. Adding the strike turns the whole set.
        const double angle = strike + tau * (arc + dice.between(0, 0.6)) / arcs;
        const Vec end = polar(angle + dice.between(-0.3, 0.3), to * dice.between(0.8, 1));
        // No two arcs share a seed: with five arcs, strike 3 uses 15 to 19 and strike 4 begins at
        // 20.
        paintArc(canvas, canvas.centre() + polar(angle, from), canvas.centre() + end, thickness, strike * arcs + arc);
    }
}

void paintEmblem(Canvas& canvas, double swell, Colour colour) {
    // The second half is the first one turned about the centre, which makes a bolt. A swell above
    // 0 thickens it into the dark outline that paintOrb lays underneath.
    for (const double side : {-1.0, 1.0}) {
        const Vec elbow = canvas.centre() + Vec{-4, 0.8} * side;
        canvas.line(canvas.centre() + Vec{3, -11} * side, elbow, 0.3 + swell, 2.2 + swell, colour);
        canvas.line(elbow, canvas.centre(), 2.2 + swell, 1.8 + swell, colour);
    }
}

void paintOrb(Canvas& canvas, double time) {
    constexpr double radius = 16;
    const Vec centre = canvas.centre();
    const double pulse = fraction(2 * time);
    canvas.glow(centre, 31, cyan * (0.85 + 0.15 * wave(2 * time)));
    canvas.ring(centre, radius + 14 * easeOut(pulse, 2), 2 - pulse, white * (0.9 * (1 - pulse)));
    paintCrackle(canvas, 5, radius - 1, 30, 1, time);
    // The discs cover the inner ends of the arcs, which start at 15. Radii 18, 16.8 and 14.8 leave
    // a dark rim 1.2 wide around a bright one 2 wide.
    canvas.disc(centre, radius + 2, rgb(0x14204e));
    canvas.disc(centre, radius + 0.8, mix(cyan, white, 0.4));
    canvas.disc(centre, radius - 1.2, rgb(0x1b2f80));
    canvas.glow(centre, radius, rgb(0x2f9af4) * (0.8 + 0.2 * wave(2 * time)));
    paintEmblem(canvas, 0.9, rgb(0x14204e));
    paintEmblem(canvas, 0, mix(rgb(0xffcb2e), rgb(0xfff7c4), 0.5 + 0.5 * wave(2 * time)));
}

void paintStrike(Canvas& canvas, double time) {
    const double charge = smooth(time, 1, 0.35);
    canvas.glow(canvas.centre(), 26, cyan * (0.55 * charge));
    // Three ripples follow one another; the last ends at 0.85, before the film does.
    for (const double delay : {0.0, 0.2, 0.4}) {
        const double age = progress(time, delay - 0.02, delay + 0.45);
        const double strength = smooth(age, 1, 0.3) * smooth(age, 0, 0.04);
        canvas.ring(canvas.centre(), 29 * easeOut(age), 2.4 * (1 - age), cyan * (0.7 * strength));
        canvas.ring(canvas.centre(), 29 * easeOut(age), 0.8 * (1 - age), white * strength);
    }
    const double reach = 12 + 16 * smooth(time, 0, 0.12) * std::sqrt(charge);
    // Full charge gives seven arcs, half charge four (4.3 cut down), and none are left once it
    // nears 0.
    paintCrackle(canvas, static_cast<int>(7 * charge + 0.8), 1 + 9 * time, reach, 0.35 + 0.4 * charge, time);
    canvas.glow(canvas.centre(), 15, white * smooth(time, 0.45, 0));
}

}  // namespace

Frames empIcon() {
    return countedDown("Untitled1", "Frame", film(format, length, paintOrb));
}

Frames empStrike() {
    return numbered("empDisable", film(format, length, paintStrike));
}

}  // namespace crag::bake::paint
