/*
 * Paints a checkered flag, whole or burnt, and the smoke of the burnt one as a film of its own.
 * paintCloth works backwards: for each place in the picture it finds the spot of the flat cloth
 * that has moved there, and takes check, edge and charring from that spot. The ripple passes one
 * whole wave between times 0 and 1, so the film loops. Poles are painted after the cloth and cover
 * its edge at the hoist.
 */
#include "bake/paint/Flags.hpp"

#include "bake/paint/Clouds.hpp"
#include "bake/paint/kit/Chance.hpp"
#include "bake/paint/kit/Film.hpp"

namespace crag::bake::paint {
namespace {

constexpr double outline = 1.8;
constexpr double check = 10;
constexpr Vec clothSize{5 * check, 4 * check};

struct Cloth {
    Vec hoist;   ///< Its upper corner at the pole.
    double sag;  ///< How far its free end hangs down.
    Colour light;
    bool burnt = false;
};

/// How far a place on the flat cloth lies outside what the fire has left of it.
double outsideTatters(Vec at) {
    // Positive means burnt away. Without the noise, the cloth ends at x 41 along its top and at x
    // 32.2 at y 40, and the hole around (21, 15) has a radius of 3.4. Taking the largest of the
    // three removes a place as soon as one of them does.
    const double fray = at.x - 41 + 0.22 * at.y - 9 * noise({0.5, at.y / 4.6}, 3);
    const double hem = at.y - 38 + 0.16 * at.x - 3.5 * noise({at.x / 4, 0.5}, 5);
    const double hole = 3.4 + noise(at / 2.5, 7) - (at - Vec{21, 15}).length();
    return std::max({fray * 0.6, hem * 0.8, hole});
}

void paintCloth(Canvas& canvas, const Cloth& cloth, double time) {
    canvas.fill([&](Vec place) {
        Vec at = place - cloth.hoist;
        const double free = progress(at.x, 0, clothSize.x);
        const double ripple = at.x / 42 + at.y / 190 - time;
        // Both shifts are 0 at the pole, so the cloth stays fixed there. A sag of 9 lowers the
        // middle by 2.25 and the free end by 9.
        at.y -= 4.2 * std::sqrt(free) * wave(ripple) + cloth.sag * free * free;
        at.x += 1.7 * free * wave(ripple + 0.25);

        // For a whole cloth this is -50. The edges beside it never give less than -25, so it does
        // not decide the outline, and it lies far below the ranges where charring and glow set in.
        const double tatters = cloth.burnt ? outsideTatters(at) : -clothSize.x;
        const double outside = std::max({-at.x, -at.y, at.x - clothSize.x, at.y - clothSize.y, tatters});
        // Changes between 1 and -1 every 10 units, with a soft step. The product of both
        // directions is 1 on light checks and -1 on dark ones.
        const auto stripe = [&](double along) { return 2 * canvas.cover(wave(along / check / 2) * 3) - 1; };
        Colour colour = mix(rgb(0x2f2a33), cloth.light, 0.5 + 0.5 * stripe(at.x) * stripe(at.y));

        const double slope = wave(ripple + 0.25) * smooth(free, 0, 0.2);
        colour = mix(colour, rgb(0x3a3560), 0.3 * smooth(slope, -0.2, -0.6));
        colour = mix(colour, white, 0.14 * smooth(slope, 0.6, 0.85));
        colour = mix(colour, rgb(0x4a2a18), 0.9 * smooth(tatters, -6, -1));
        const double glow = smooth(noise(at / 5, 9) + 0.5 * wave(time + at.y / 25), -0.1, 0.6);
        colour = mix(colour, rgb(0xff8a1e), glow * smooth(tatters, -2, -0.8));
        // The ink reaches 1.8 further than the cloth and shows around the hole and the tatters as
        // well.
        return (colour * canvas.cover(outside)).over(ink * canvas.cover(outside - outline));
    });
}

void paintRod(Canvas& canvas, Vec from, Vec to, double radius, Colour base, Colour highlight) {
    const Vec toLight = Vec{-0.35, -0.35} * radius;
    canvas.line(from, to, radius + outline, radius + outline, ink);
    canvas.line(from, to, radius, radius, base);
    canvas.line(from + toLight, to + toLight, radius * 0.35, radius * 0.35, highlight);
}

void paintFlag(Canvas& canvas, double time) {
    paintCloth(canvas, {.hoist = {11, 13}, .sag = 2, .light = rgb(0xfffaf0)}, time);
    paintRod(canvas, {9, 9}, {9, 96}, 2, rgb(0xaeb9c4), rgb(0xf2f6f9));
    // A rod that ends where it starts is a round knob.
    paintRod(canvas, {9, 6.5}, {9, 6.5}, 4, rgb(0xffcb2e), rgb(0xfff7c4));
    paintRod(canvas, {5.5, 97}, {12.5, 97}, 3.2, rgb(0xe8382b), rgb(0xff8467));
}

void paintBurntFlag(Canvas& canvas, double time) {
    const Colour iron = rgb(0x6b5a55);
    const Colour sheen = rgb(0xa08a7c);
    paintCloth(canvas, {.hoist = {12, 9}, .sag = 9, .light = rgb(0xf0e2c4), .burnt = true}, time);
    paintRod(canvas, {11, 62}, {7, 91}, 2, iron, sheen);
    // The pole is broken: the upper part overlaps the slanting lower one at (11, 62), and the next
    // rod covers the joint.
    paintRod(canvas, {10, 5}, {11, 62}, 2, iron, sheen);
    paintRod(canvas, {8.5, 61}, {13.5, 63}, 1.8, rgb(0xb5532a), rgb(0xe08a4a));
    paintRod(canvas, {5, 92}, {13, 92.5}, 3, rgb(0x8f7b66), rgb(0xc0aa8c));
}

void paintSmoulder(Canvas& canvas, double time) {
    paintPlume(canvas, {{17, 61}, 58, 9, mix(soot, ash, 0.45)}, time);
}

}  // namespace

Frames checkeredFlag() {
    return countedDown("FlagOnPole", "Layer", film({{66, 100}}, 20, paintFlag));
}

Frames brokenCheckeredFlag() {
    Frames frames;
    // One width for each frame; their count also sets the length of the film. The cut takes
    // columns off the right only, so the pole keeps its place.
    constexpr int widths[] = {66, 66, 65, 65, 65, 66, 67, 66, 66, 66, 66, 67};
    Film waving = film({{67, 94}}, std::size(widths), paintBurntFlag);
    for (std::size_t index = 0; index < waving.size(); ++index) {
        waving[index] = waving[index].cut({0, 0, widths[index], 94});
    }
    frames.merge(countedDown("burntFlag", "Frame", waving));
    frames.merge(numbered("smoke", film({{32, 64}}, 32, paintSmoulder)));
    return frames;
}

}  // namespace crag::bake::paint
