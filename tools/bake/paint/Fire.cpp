/*
 * Paints burning things, from fire pits to gunfire, and either returns new frames or merges them
 * into the caller's. Standing fires go through openFire, which puts embers behind a flame; blaze
 * fixes its size and length for three of them. The rocket films include the picture of the rocket
 * itself, so both rockets must be in the frames before addRocketFlames is called.
 */
#include "bake/paint/Fire.hpp"

#include "bake/paint/kit/Chance.hpp"
#include "bake/paint/kit/Film.hpp"
#include "bake/paint/kit/Flame.hpp"
#include "bake/paint/kit/Puff.hpp"
#include "bake/paint/kit/Sparks.hpp"

namespace crag::bake::paint {
namespace {

void paintEmbers(Canvas& canvas, const Flame& flame, double time) {
    constexpr int embers = 4;
    Dice dice(flame.seed + 1);
    for (int index = 0; index < embers; ++index) {
        // The embers are a quarter of the climb apart. One that reaches the top starts again
        // below, and the jump does not show, as wave(age / 2) makes its size and colour 0 at both
        // ends and full at age 0.5.
        const double age = fraction(time + 1.0 * index / embers);
        const double across = dice.between(-0.35, 0.35) + 0.06 * wave(age * 1.5 + dice.between(0, 1));
        const Vec place = flame.root + Vec{across * flame.width, -flame.height * (0.35 + 0.65 * age)};
        canvas.disc(place, 1.1 * wave(age / 2), rgb(0xffc93a) * wave(age / 2));
    }
}

Film openFire(Size size, int length, const Flame& flame) {
    return film({size}, length, [&](Canvas& canvas, double time) {
        paintEmbers(canvas, flame, time);
        paintFlame(canvas, flame, time);
        canvas.fadeBorder(2);
    });
}

Frames blaze(const Flame& flame) {
    return numbered("blaze", openFire({64, 64}, 32, flame));
}

void paintMuzzleFlash(Canvas& canvas, double time) {
    constexpr Vec muzzle{3, 32};
    struct Layer {
        double size;
        Colour colour;
    };
    constexpr Layer layers[] = {{1, rgb(0xff7a1c)}, {0.76, rgb(0xffd83f)}, {0.48, rgb(0xfffbe6)}};
    // The factor equals the number of frames that addGunfire asks for, so each frame gets jets of
    // its own; every odd one is weaker, which makes the flash flicker.
    const auto frame = static_cast<unsigned>(time * 8);
    const double strength = frame % 2 ? 0.68 : 1;

    canvas.glow(muzzle + Vec{22, 0}, 25 * strength, rgb(0xffb238) * 0.45);
    for (const Layer& layer : layers) {
        // Seeded anew for each layer, so that all three colours draw the same jets and the
        // smaller, brighter ones lie inside the larger.
        Dice dice(frame);
        for (int jet = -2; jet <= 2; ++jet) {
            // Before the dice and the scaling, the middle jet is 58 long, its neighbours 41 and
            // the outer two 24.
            const double length = (58 - 17 * std::abs(jet)) * dice.between(0.82, 1) * strength * layer.size;
            const Vec reach = polar(jet * 0.5 + dice.between(-0.08, 0.08), length);
            const double girth = length * 0.13;
            // A jet swells over the first 35 percent of its reach and then narrows to a point: one
            // 50 long goes from 1.95 to 6.5 and down to 0.
            canvas.line(muzzle, muzzle + reach * 0.35, girth * 0.3, girth, layer.colour);
            canvas.line(muzzle + reach * 0.35, muzzle + reach, girth, 0, layer.colour);
        }
    }
}

void paintImpact(Canvas& canvas, double time) {
    constexpr int puffs = 5;
    for (int index = 0; index < puffs; ++index) {
        // The heat is used up at 0.9 / 2.4 = 0.375, after which only ash is left, shrinking to
        // nothing at time 1.
        paintPuff(canvas, {.centre = canvas.centre() + polar(tau * index / puffs, 2 + 7 * easeOut(time)),
                           .radius = 6 * (1 - square(time)),
                           .heat = std::max(0.9 - 2.4 * time, 0.0),
                           .turn = 1.0 * index,
                           .smoke = ash,
                           .opacity = smooth(time, 1.1, 0.5)});
    }
    paintFlash(canvas, canvas.centre(), 16 * smooth(time, 0.4, 0), 5);
    paintSparks(canvas, {canvas.centre(), 14, 7, 1.2}, time);
}

}  // namespace

Frames backBlaze() {
    return blaze({.root = {32, 60}, .width = 60, .height = 60, .heat = 0.62, .seed = 1});
}

Frames frontBlaze() {
    return blaze({.root = {32, 60}, .width = 64, .height = 54, .seed = 4});
}

Frames vehicleBlaze() {
    return blaze({.root = {32, 58}, .width = 60, .height = 58, .heat = 1.1, .rises = 3, .seed = 2});
}

void addDrumFire(Frames& frames) {
    // The game stands the frame 5 to the left of the drum's middle and 10 below its top.
    const Flame flame{.root = {47.5, 79}, .width = 58, .height = 78, .rises = 1, .seed = 6};
    frames.merge(numbered("steelDrum", openFire({85, 85}, 16, flame)));
}

void addRocketFlames(Frames& frames) {
    // The negative height turns the flame downwards, from y 62 to y 101.
    const Flame exhaust{.root = {10.5, 62}, .width = 19, .height = -39, .heat = 1.25, .rises = 3, .seed = 8};
    for (const std::string name : {"guidedRocket", "poweredRocket"}) {
        const Artwork& rocket = frames.at(name);
        const auto flight = [&](Canvas& canvas, double time) {
            paintFlame(canvas, exhaust, time);
            // The border is faded before the rocket is drawn, so that only the flame loses its
            // edge. The rocket then covers the root of the flame.
            canvas.fadeBorder(2);
            canvas.draw(rocket);
        };
        frames.merge(countedDown(name, "Frame", film({rocket.base.size()}, 16, flight)));
    }
}

void addGunfire(Frames& frames) {
    frames.merge(numbered("muzzleFlash", film({{64, 64}}, 8, paintMuzzleFlash)));
    frames.merge(numbered("bulletHole", film({{32, 32}}, 10, paintImpact)));
}

}  // namespace crag::bake::paint
