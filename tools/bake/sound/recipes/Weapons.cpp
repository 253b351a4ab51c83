// Guns, rockets, bombs and what they leave behind.
#include "bake/sound/Recipe.hpp"
#include "bake/sound/kit/Layers.hpp"

namespace crag::bake::sound {
namespace {

// Both glides span the given length, so short and long debris thin out and darken alike: the same
// 260 to 15 and 2400 to 900, over 700 ms for a grenade or 2800 ms for the nuclear explosion.
Sound debris(Seconds length) {
    return crackle(length, glide(260, 15, length), glide(2400, 900, length)).struck(40ms);
}

Sound explosion() {
    return (blast(1500ms, 52) + debris(1300ms).at(120ms) * 0.6).reverberant(700ms, 0.3);
}

Sound carExplode() {
    // The pieces land one after the other, each higher, shorter and quieter than the last; the
    // final one is over at 1060 ms, while the first blast still sounds.
    const Sound wreckage = clang(500ms, 310).at(30ms) + clang(300ms, 520).at(420ms) * 0.5 +
                           clang(260ms, 690).at(680ms) * 0.3 + clang(200ms, 840).at(860ms) * 0.2;
    const Sound tank = blast(1100ms, 44).at(170ms);
    return (blast(1400ms, 60) + tank * 0.7 + wreckage * 0.5 + debris(1500ms) * 0.6).reverberant(700ms, 0.3);
}

/// Played on top of the explosion, so it is all crack and shrapnel and leaves the boom to that.
Sound grenade() {
    // The debris is doubled here because the whole of the shrapnel is scaled by 0.3 below: it ends
    // up at 0.6, as in the explosion.
    const Sound shrapnel = whoosh(420ms, 3200, 1300).at(40ms) + debris(700ms) * 2;
    return (blast(520ms, 95) + shrapnel * 0.3).echoed(140ms, 0.25);
}

Sound grenadePin() {
    // Both parts of the lever wait until 130 ms, after the 110 ms whoosh of the pin has ended.
    const Sound lever = clang(120ms, 900).at(130ms) + chime(420ms, 2350).at(130ms) * 0.5;
    return clang(60ms, 1300) * 0.7 + whoosh(110ms, 1800, 3400) * 0.3 + lever;
}

Sound cannonFire() {
    const Sound barrel = hiss(260ms, glide(420, 220, 200ms), 7).struck();
    return (blast(650ms, 72) + barrel * 0.9).echoed(170ms, 0.22);
}

Sound cannonFireGuided() {
    const Sound lockOn = arpeggio(mallet, 70ms, 70ms, {note::e6, note::e6});
    return blast(380ms, 90) + whoosh(750ms, 450, 2400) * 0.8 + lockOn * 0.25;
}

Sound rocketSound() {
    const Sound jet = rumble(1700ms, 420) * wobble(24, 0.3) + hiss(1700ms, 1500, 1.5) * 0.45;
    // The splice leaves a loop of 1.5 s. The wobble was applied before it, and at 24 Hz makes 36
    // whole cycles in that time, so the overlapping ends are in step.
    return (jet + crackle(1700ms, 180, 1900) * 0.6).spliced(200ms);
}

Sound miniGun() {
    // Each shot is 1 ms longer than the one before and every other one is quieter, so that the
    // burst does not sound like one sample repeated: shot 0 lasts 130 ms at full level, shot 1
    // lasts 131 ms at 0.8.
    const auto shot = [](int n) { return blast(130ms + n * 1ms, 105) * (n % 2 == 0 ? 1 : 0.8); };
    const Sound barrels = buzz(1s, 224) * wobble(16, 0.5);
    // Shots are longer than the 62.5 ms between them, so the last ones run past the second and are
    // wrapped onto the start. The wobble of the barrels, at 16 Hz, keeps pace with the 16 shots.
    return rhythm(1s, 16, shot).wrapped(1s) + barrels * 0.06;
}

Sound bulletHit() {
    const Sound ricochet = hiss(190ms, glide(2800, 1300, 190ms), 18).struck(15ms);
    return thud(70ms, 150) * 0.7 + hiss(90ms, 1000).struck() + ricochet.at(15ms) * 0.45;
}

Sound bulletHitCar() {
    return (clang(220ms, 610) + thud(90ms, 140) * 0.7 + hiss(60ms, 1700).struck() * 0.6).driven(1.5);
}

Sound bombWhistle() {
    constexpr auto fall = 2400ms;
    const Curve pitch = glide(1900, 620, fall) * wobble(7, 0.006);
    // The level climbs from 0.55 to 1 over the whole fall, but the fade takes over for the last
    // 600 ms, so the whistle is loudest around 1800 ms.
    return ((sine(fall, pitch) * 0.5 + hiss(fall, pitch, 14) * 0.5) * glide(0.55, 1, fall)).faded(250ms, 600ms);
}

Sound nuclearExplosion() {
    const Sound ground = (rumble(4200ms, glide(420, 70, 4s)) * wobble(5.5, 0.3)).faded(500ms, 3300ms);
    const Sound wind = whoosh(3200ms, 1100, 240).at(250ms);
    return (blast(3s, 38) + ground * 0.7 + wind * 0.3 + debris(2800ms).at(300ms) * 0.5).reverberant(900ms, 0.35);
}

Sound blaze() {
    const Sound flames = rumble(3300ms, wobble(1.3, 0.35) * 380) * wobble(3.7, 0.25) + hiss(3300ms, 1400, 0.7) * 0.2;
    // The wobbles of the flames do not fit the 3 s loop, as 3.7 Hz makes 11.1 cycles, so all
    // layers have to go through the splice together, after the wobbling.
    return (flames * 0.6 + crackle(3300ms, 34, 2300) * 1.2 + crackle(3300ms, 9, 900)).spliced(300ms);
}

}  // namespace

Recipes weaponRecipes() {
    using enum Loudness;
    using enum Playback;
    return {
        {"explosion", explosion, loud},
        {"carExplode", carExplode, loud},
        {"grenade", grenade, clear},
        {"grenadePin", grenadePin, soft},
        {"cannonFire", cannonFire, loud},
        {"cannonFireGuided", cannonFireGuided, clear},
        {"rocketSound", rocketSound, soft, looped},
        {"miniGun", miniGun, clear, looped},
        {"bulletHit", bulletHit, soft},
        {"bulletHitCar", bulletHitCar, clear},
        {"bombWhistle", bombWhistle, soft},
        {"nuclearExplosion", nuclearExplosion, loud},
        {"blaze", blaze, soft, looped},
    };
}

}  // namespace crag::bake::sound
