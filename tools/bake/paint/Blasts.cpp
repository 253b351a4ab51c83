/*
 * Paints explosions as series of frames. Each public function fills in a Blast, and filmOf has
 * paintBlast paint it at one time after another. No state passes from frame to frame: the painters
 * here seed their dice anew and draw the same numbers in the same order, so a puff or a scrap
 * keeps its character while time alone moves it. Adding, dropping or reordering a draw therefore
 * changes the look of what is drawn after it.
 */
#include "bake/paint/Blasts.hpp"

#include "bake/paint/kit/Chance.hpp"
#include "bake/paint/kit/Film.hpp"
#include "bake/paint/kit/Puff.hpp"
#include "bake/paint/kit/Sparks.hpp"

namespace crag::bake::paint {
namespace {

constexpr Format format{.size = {256, 256}, .twin = false};

/// Times are shares of the whole animation.
struct Blast {
    Vec origin{128, 128};
    double radius;
    double swelling;  ///< Until the fireball has its size.
    double burning;   ///< Until the last ember is out.
    double rise;      ///< How far the smoke drifts up.
    int wreckage = 0;
    unsigned seed;
};

/// From the rim inwards, so that the hot heart lies in front.
void paintFireball(Canvas& canvas, const Blast& blast, double time) {
    constexpr int puffs = 34;
    constexpr double goldenAngle = 2.39996;
    // A quick swelling plus a slow growth that lasts to the end. Where both eases reach 1, the
    // spread is 0.12 + 0.72 + 0.24 = 1.08 of the radius.
    const double swell = 0.12 + 0.72 * easeOut(progress(time, 0, blast.swelling)) + 0.24 * easeOut(time, 2);
    Dice dice(blast.seed);
    for (int index = puffs - 1; index >= 0; --index) {
        // The root spreads the puffs evenly over the disc, as the golden angle turns each one away
        // from the last: index 8 of 33 lies about halfway out, so a quarter of the puffs fill the
        // inner half.
        const double out = std::sqrt(index / (puffs - 1.0));
        const Vec place = polar(index * goldenAngle + blast.seed, out * dice.between(0.58, 0.9));
        const double size = dice.between(0.27, 0.39) * (1.15 - 0.42 * out);
        // Reaches 1 when the puff is cold, and the rim gets there first. With burning at 0.56 and
        // a middling die, the rim is cold at 0.56 * 0.58 = 0.32, the heart at 0.56.
        const double cooling = time / (blast.burning * dice.between(0.85, 1.15) * (1 - 0.42 * out));
        // The share of the puff that is left. It shrinks from 0.55 of the burning time on and is
        // gone between 0.72 and 1, the rim somewhat earlier.
        const double left = 1 - square(progress(time, blast.burning * 0.55, dice.between(0.8, 1) - 0.08 * out));
        const double lift = blast.rise * time * time * dice.between(0.6, 1.2);
        paintPuff(canvas, {.centre = blast.origin + place * (blast.radius * swell) - Vec{0, lift},
                           .radius = size * blast.radius * swell * left,
                           .heat = std::max((1.2 - 0.36 * out) * (1 - cooling), 0.0),
                           .turn = dice.angle() + time * (place.x > 0 ? -2.2 : 2.2),
                           .smoke = mix(soot, ash, smooth(time, blast.burning * 0.6, 1)),
                           .opacity = smooth(left, 0, 0.5),
                           .softness = 0.04 + 0.25 * (1 - left)});
    }
}

/// Scraps that are hurled up, tumble and trail fire.
void paintWreckage(Canvas& canvas, const Blast& blast, double time) {
    Dice dice(blast.seed + 1);
    for (int index = 0; index < blast.wreckage; ++index) {
        // Negative angles point up, as y grows downwards. Five scraps fan out evenly at -18, -54,
        // -90, -126 and -162 degrees.
        const Vec flight = polar(-tau / 2 * (index + 0.5) / blast.wreckage, blast.radius * dice.between(1.2, 1.35));
        const double age = time / dice.between(0.24, 0.34);
        const Vec half = polar(dice.angle() + age * 11, dice.between(2.5, 5));
        // Only after the draws above: leaving earlier would shift the numbers of the scraps that
        // follow, and they would jump when this one goes out.
        if (age <= 0 || age >= 1) continue;

        const auto placeAt = [&](double when) {
            return blast.origin + flight * easeOut(when, 5) + Vec{0, 0.7 * blast.radius * square(when)};
        };
        const double size = smooth(age, 1, 0.75);
        // From the oldest puff to the youngest, so that the hotter ones lie on top: step 6 has
        // radius 2.7 and heat 0.1, step 1 has 6.7 and 0.85.
        for (int step = 6; step > 0; --step) {
            paintPuff(canvas, {.centre = placeAt(std::max(age - 0.035 * step, 0.0)),
                               .radius = (7.5 - 0.8 * step) * size,
                               .heat = 1 - 0.15 * step,
                               .turn = 1.0 * step});
        }
        canvas.line(placeAt(age) - half * size, placeAt(age) + half * size, 3.4 * size, 2 * size, ink);
    }
}

void paintBlast(Canvas& canvas, const Blast& blast, double time) {
    const double early = progress(time, 0, blast.swelling);
    canvas.glow(blast.origin, blast.radius * (0.8 + 0.45 * early), rgb(0xffb238) * (0.75 * (1 - square(early))));
    if (early > 0) {
        canvas.ring(blast.origin, blast.radius * 1.2 * easeOut(early, 4), 9 * (1 - early),
                    rgb(0xfff6d8) * smooth(early, 0.8, 0.2));
    }
    paintFlash(canvas, blast.origin, blast.radius * (0.75 + 2 * early) * smooth(early, 0.6, 0.15), blast.seed);
    paintWreckage(canvas, blast, time);
    paintFireball(canvas, blast, time);
    paintSparks(canvas, {blast.origin, blast.radius * 1.25, 18, 2.8, blast.seed}, time / (blast.burning * 0.8));
    // Comes last, so that it acts on all the layers above.
    canvas.fadeBorder(8);
}

Film filmOf(const Blast& blast, int length) {
    return film(format, length, [&](Canvas& canvas, double time) { paintBlast(canvas, blast, time); });
}

}  // namespace

Frames carExplosion(int variant) {
    // The game shows each variant off the vehicle's centre by an offset of its own, which the origin takes back.
    constexpr Vec origins[] = {{141, 98}, {121, 107}, {121, 118}};
    constexpr std::string_view names[] = {"car", "cartExplosion", "explosion"};
    // Variant 2 gets radius 78, rise 28, six scraps and seed 20. Steps of 10 keep the seeds clear
    // of the seed + 1 that the wreckage uses.
    const Blast blast{.origin = origins[variant - 1],
                      .radius = 72.0 + 3 * variant,
                      .swelling = 0.13,
                      .burning = 0.56,
                      .rise = 12.0 + 8 * variant,
                      .wreckage = 4 + variant,
                      .seed = 10U * variant};
    return numbered(names[variant - 1], filmOf(blast, 64));
}

Frames grenadeExplosion(int variant) {
    // Wreckage stays at 0, so paintWreckage's loop does not run and its division by the count is
    // never reached.
    const Blast blast{.radius = 98, .swelling = 0.26, .burning = 0.8, .rise = 18, .seed = 100U + 7 * variant};
    return numbered(variant == 1 ? "Exp63" : "grenade", filmOf(blast, 32));
}

Frames rocketExplosion() {
    const Blast blast{.radius = 84, .swelling = 0.3, .burning = 0.85, .rise = 20, .seed = 200};
    return numbered("rocketExplosion", filmOf(blast, 32));
}

}  // namespace crag::bake::paint
