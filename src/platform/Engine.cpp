/*
 * Wires the platform's parts together and fixes the order in which a frame runs through them.
 */
#include "platform/Engine.hpp"

namespace crag {

Engine::Engine(const EngineSetup& setup)
    : screen(setup.screen),
      resources(setup.resources),
      random(setup.seed),
      system(loop, {setup.device, setup.platformVersion, setup.model, setup.interactive}),
      documents(setup.documents),
      audio(setup.audioOutput),
      pictures(resources, screen.usesTwins) {}

void Engine::step() {
    loop.beginFrame();
    stage.input.deliver();
    physics.step();
    loop.runTimers();
    loop.runAnimations();
    loop.runFrameListeners();
    // After timers, animations and frame listeners, so a sound they start is followed in the same
    // frame.
    audio.step();
    loop.endFrame();
}

}  // namespace crag
