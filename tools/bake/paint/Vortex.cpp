/*
 * Computes a spiral pixel by pixel, strews motes over it that fall towards the eye, and describes
 * the particle emitter. The looping film and the still tile share one painter, which takes its
 * radius from the canvas and so fits both sizes. Every motion covers a whole number of repeats in
 * one unit of time, or the loop would jump.
 */
#include "bake/paint/Vortex.hpp"

#include <nlohmann/json.hpp>

#include "bake/paint/kit/Chance.hpp"
#include "bake/paint/kit/Film.hpp"

namespace crag::bake::paint {
namespace {

/// `at` is within a circle of radius 1.
Colour whirl(Vec at, double time) {
    // A whole number, because the angle jumps by one turn at the left and the arms must meet
    // there.
    constexpr int arms = 4;
    constexpr Band tones[] = {{0.3, rgb(0x5a35c8)}, {0.5, rgb(0x2f86ee)}, {0.7, rgb(0x45d8f4)}, {0.92, rgb(0xeaffff)}};
    const double out = at.length();
    const double around = at.angle() / tau + 0.62 * std::sqrt(out) + 0.18 * out;
    const double arm = 0.5 + 0.5 * wave(around * arms + 2 * time);
    // One turn spans 16 cells and one loop slides 8, both multiples of noisePeriod, so neither
    // leaves a seam. The streaks make half a turn per loop, just as the arms do.
    const double streaks = noise({(around + time / 2) * noisePeriod * 2, out * 4}, 2);

    const double eye = smooth(out, 0.06, 0.36);
    const double light = (0.2 + 0.7 * arm + 0.1 * streaks) * eye * (1.25 - 0.5 * out);
    const Colour colour = banded(light, mix(rgb(0x120a36), rgb(0x35208e), eye), tones, 0.06);
    const double edge = 0.62 + 0.33 * arm * arm;
    return (colour * smooth(out, edge + 0.03, edge - 0.05)).over(rgb(0x6a5cf0) * (0.55 * smooth(out, 1, 0.55)));
}

void paintVortex(Canvas& canvas, double time) {
    const double radius = std::min(canvas.centre().x, canvas.centre().y) - 1;
    canvas.fillAround(canvas.centre(), radius, [&](Vec at) { return whirl(at / radius, time); });

    constexpr int motes = 12;
    Dice dice(5);
    for (int index = 0; index < motes; ++index) {
        const double age = fraction(time + 1.0 * index / motes);
        const double start = dice.angle();
        const auto placeAt = [&](double when) {
            return canvas.centre() + polar(start - 3.2 * when * when - when, radius * (0.95 - 0.8 * when));
        };
        // The brightness is nought at age 0 and at age 1, which hides the leap from the eye back
        // to the rim.
        canvas.line(placeAt(age - 0.04), placeAt(age), 0, 1.3, white * wave(age / 2));
    }
}

}  // namespace

Frames vortex() {
    return numbered("vortex", film({.size = {128, 128}, .twin = false}, 32, paintVortex));
}

Artwork vortexTile() {
    return still({{148, 131}}, [](Canvas& canvas) { paintVortex(canvas, 0); });
}

Artwork vortexParticle() {
    return still({.size = {32, 32}, .twin = false}, [](Canvas& canvas) {
        canvas.glow(canvas.centre(), 15.5, white * 0.7);
        canvas.glow(canvas.centre(), 8, white);
    });
}

nlohmann::ordered_json vortexEmitter() {
    // Every entry starts with a string, so nlohmann makes an object of the list; an entry of
    // another shape would make it an array.
    return {
        {"textureFileName", "particle.png"},
        {"maxParticles", 120},
        {"duration", -1},
        {"particleLifespan", 0.8},
        {"particleLifespanVariance", 0.25},
        {"angle", 0},
        {"angleVariance", 180},
        {"maxRadius", 55},
        {"maxRadiusVariance", 20},
        {"minRadius", 0},
        {"rotatePerSecond", 300},
        {"rotatePerSecondVariance", 90},
        {"startParticleSize", 40},
        {"startParticleSizeVariance", 14},
        {"finishParticleSize", 12},
        {"startColorRed", 0.4},
        {"startColorGreen", 0.25},
        {"startColorBlue", 1},
        {"startColorAlpha", 0.7},
        {"finishColorRed", 0.35},
        {"finishColorGreen", 0.9},
        {"finishColorBlue", 1},
        {"finishColorAlpha", 0.9},
        {"additive", true},
    };
}

}  // namespace crag::bake::paint
