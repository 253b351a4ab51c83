/*
 * Paints rising smoke and a mushroom cloud out of many puffs, each placed from the time alone, so
 * that a frame does not depend on the one before. paintPlume is a loop, open to other painters
 * with a source, size and tones of their own. Mushroom works out its growth, heat, opacity and
 * head when it is made from a time, and its paint then stacks the parts from back to front. Both
 * grids film 32 frames and lay them out in eight columns.
 */
#include "bake/paint/Clouds.hpp"

#include "bake/paint/kit/Chance.hpp"
#include "bake/paint/kit/Film.hpp"
#include "bake/paint/kit/Sparks.hpp"

namespace crag::bake::paint {
namespace {

constexpr int gridColumns = 8;

/// The bomb's cloud at one moment.
struct Mushroom {
    static constexpr Vec groundZero{98, 212};

    double time;
    // Members are initialised in the order of their declaration, so time must stay ahead of what
    // is computed from it, and growth ahead of head.
    double growth = easeOut(progress(time, -0.02, 0.8), 2.6);
    double heat = 1.2 - 0.95 * easeOut(time, 1.5);
    double opacity = smooth(time, 1, 0.86);
    // Climbs from y 202 at growth 0 to y 70 at growth 1.
    Vec head = groundZero - Vec{0, 10 + 132 * growth};

    // All parts share the cloud's heat, and cooler sets one part below it: heat 1.2 less 0.45
    // leaves 0.75. Late in the film the difference would fall below 0, hence the limit.
    void puff(Canvas& canvas, Vec centre, double radius, double cooler, double turn, SmokeTones smoke = soot) const {
        paintPuff(canvas, {centre, radius * (0.6 + 0.4 * opacity), std::max(heat - cooler, 0.0), turn, smoke, opacity});
    }

    void paintStem(Canvas& canvas) const {
        constexpr int puffs = 16;
        for (int index = 0; index < puffs; ++index) {
            // The puffs are a sixteenth of the stem apart, and one that passes the head starts
            // again at the foot.
            const double up = fraction(time * 0.7 + 1.0 * index / puffs);
            // The waist is at 0.55 of the way up: 11 there, about 20 at the foot and 17 at the
            // head, before growth scales it.
            const double girth = (11 + 30 * square(up - 0.55)) * (0.5 + 0.5 * growth);
            const Vec centre = groundZero + (head - groundZero) * up + Vec{girth * (index % 2 ? 0.4 : -0.4), -6};
            puff(canvas, centre, girth * 1.15, 0.1, index + time * 3);
        }
    }

    /// The far or the near half of a level ring of puffs.
    void paintRing(Canvas& canvas, Vec centre, double spread, double radius, double cooler, bool near,
                   SmokeTones smoke = soot) const {
        constexpr int puffs = 8;
        // Seeds 0 and 1 give the two halves different puffs, which stay the same in every frame.
        Dice dice(near);
        for (int index = 0; index < puffs; ++index) {
            // The puffs come in pairs, one from each end of the half ring: fromEnd runs 0, 0, 1, 1
            // up to 3, 3, and the angle from about 7 to 80 degrees. The middle is thus painted
            // last, over the ends, and is a little hotter.
            const int fromEnd = index / 2;
            const double angle = tau / 2 * (fromEnd + 0.3) / (puffs - 0.6);
            const double side = index % 2 ? 1 : -1;
            const Vec place{side * std::cos(angle), std::sin(angle) * (near ? 0.17 : -0.17)};
            puff(canvas, centre + place * spread, radius * dice.between(0.85, 1.15), cooler - 0.04 * fromEnd,
                 dice.angle() - side * time * 3, smoke);
        }
    }

    void paint(Canvas& canvas) const {
        const double cap = 0.25 + 0.75 * growth;
        const double skirt = 14 + 60 * easeOut(time, 4);
        const Vec collar = groundZero + (head - groundZero) * 0.47;
        const double collarSize = smooth(time, 0.2, 0.55);

        canvas.glow(head, 98, rgb(0xffc24a) * (0.7 * smooth(time, 0.8, 0)));
        paintFlash(canvas, groundZero - Vec{0, 12}, (48 + 120 * time) * smooth(time, 0.22, 0.06), 3);
        // The far halves of skirt and collar go down before the stem and the near halves after it,
        // so that both wrap around it. The cap follows and covers the stem's top.
        paintRing(canvas, groundZero - Vec{0, 8}, skirt, 16 * cap, 0.45, false, dust);
        paintRing(canvas, collar, 36 * collarSize, 8 * collarSize, 1, false, ash);
        paintStem(canvas);
        paintRing(canvas, collar, 36 * collarSize, 8 * collarSize, 1, true, ash);
        paintRing(canvas, groundZero - Vec{0, 8}, skirt, 15 * cap, 0.55, true, dust);
        paintRing(canvas, head - Vec{0, 30 * cap}, 30 * cap, 26 * cap, 0.3, false);
        paintRing(canvas, head - Vec{0, 17 * cap}, 50 * cap, 26 * cap, 0.22, true);
        paintRing(canvas, head + Vec{0, 4 * cap}, 66 * cap, 23 * cap, 0.1, true);
        canvas.fadeBorder(6);
    }
};

}  // namespace

void paintPlume(Canvas& canvas, const Plume& plume, double time) {
    // A puff climbs one stretch in a loop, and there takes the place and the looks of the one before it.
    constexpr int stretches = 3;
    constexpr int puffsPerStretch = 5;
    // Counts down so that young puffs lie over old ones. Index 4 at time 1 has the age of index 9
    // at time 0, (0.8 + 1) / 3 = 0.6, which closes the loop. Negative indices are puffs that leave
    // the source during the loop: -1 sets out at time 0.2.
    for (int index = stretches * puffsPerStretch - 1; index >= -puffsPerStretch; --index) {
        const double age = (1.0 * index / puffsPerStretch + time) / stretches;
        if (age <= 0 || age >= 1) continue;
        // Indices five apart must share a seed, as one takes over from the other; adding
        // puffsPerStretch keeps the remainder from going negative. The 0.4 below fits this too,
        // five steps of it being two whole waves.
        Dice dice((index + puffsPerStretch) % puffsPerStretch + 4);
        const double aside = dice.between(0.3, 0.9) * wave(index * 0.4) * (0.3 + age) + 0.25 * wave(age);
        const double size =
            dice.between(0.8, 1) * smooth(age, -0.05, 0.12) * (0.55 + 0.8 * age) * smooth(age, 1.3, 0.5);
        paintPuff(canvas, {.centre = plume.source + Vec{aside * plume.radius, -age * plume.height},
                           .radius = size * plume.radius,
                           .turn = dice.angle() + age * 2,
                           .smoke = plume.tones,
                           .opacity = 0.85 * smooth(age, 1, 0.35) * smooth(age, 0, 0.06),
                           .softness = 0.12 + 0.35 * age});
    }
}

Artwork smokeGrid() {
    const auto smoke = [](Canvas& canvas, double time) { paintPlume(canvas, {{66, 205}, 185, 36, ash}, time); };
    return grid(film({.size = {128, 256}, .twin = false}, 32, smoke), gridColumns);
}

Artwork mushroomGrid() {
    const auto cloud = [](Canvas& canvas, double time) { Mushroom{time}.paint(canvas); };
    return grid(film({.size = {196, 256}, .twin = false}, 32, cloud), gridColumns);
}

}  // namespace crag::bake::paint
