// The two vehicles' engines, as trains of exhaust pulses.
#include "bake/sound/Recipe.hpp"
#include "bake/sound/kit/Layers.hpp"

namespace crag::bake::sound {
namespace {

struct Engine {
    int firingsPerSecond;           ///< At idle.
    double pipeHertz;               ///< Where the exhaust rings.
    double raspHertz;               ///< Where its breath is; kept low, since speed doubles it.
    std::vector<double> cylinders;  ///< How hard each one fires: the unevenness is the engine's voice.
};

constexpr int loopSeconds = 2;
constexpr Seconds loop(loopSeconds);

const Engine buggy{34, 150, 800, {1, 0.7, 0.9, 0.6}};
const Engine offRoader{28, 98, 560, {1, 0.55, 0.85, 0.9, 0.5, 0.95, 0.65, 0.75}};

Sound firings(const Engine& engine, int revs) {
    const auto fire = [&](int n) {
        const Seconds ring = 55ms + n * 37 % 101 * 0.1ms;  // No two alike, nor their noises.
        const Sound pipe =
            sine(ring, engine.pipeHertz).struck(2ms) + sine(ring / 2, engine.pipeHertz * 2.3).struck() * 0.7;
        const Sound rasp = hiss(ring / 2, engine.raspHertz).struck();
        return (pipe + rasp * 0.6) * engine.cylinders[static_cast<std::size_t>(n) % engine.cylinders.size()];
    };
    return rhythm(loop, engine.firingsPerSecond * revs * loopSeconds, fire).wrapped(loop);
}

Sound idling(const Engine& engine) {
    return firings(engine, 1).driven(1.4) + rumble(loop + 200ms, 300).spliced(200ms) * 0.06;
}

/// An octave above the idle, which is where the idle's pitch has climbed to when this one has taken over.
Sound roaring(const Engine& engine) {
    const Sound growl = buzz(loop, engine.firingsPerSecond * 2) * wobble(engine.firingsPerSecond / 2.0, 0.4);
    const Sound intake = hiss(loop + 200ms, engine.raspHertz * 1.5).spliced(200ms);
    return (firings(engine, 2) + growl * 0.6).driven(2.4) + intake * 0.1;
}

}  // namespace

Recipes engineRecipes() {
    using enum Loudness;
    using enum Playback;
    // The "humvee" files are the ones that the grass theme plays, so they hold the buggy.
    return {
        {"humveeIdle", [] { return idling(buggy); }, engine, looped},
        {"humveeThrottle", [] { return roaring(buggy); }, engine, looped},
        {"idle", [] { return idling(offRoader); }, engine, looped},
        {"throttle", [] { return roaring(offRoader); }, engine, looped},
    };
}

}  // namespace crag::bake::sound
