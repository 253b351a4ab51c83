#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/audio/Audio.hpp"
#include "platform/base/Random.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Pictures.hpp"
#include "platform/display/Stage.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/system/Documents.hpp"
#include "platform/system/Screen.hpp"
#include "platform/system/System.hpp"

namespace crag {

/// All that comes from outside. Two engines with the same set-up and the same input run alike.
struct EngineSetup {
    Screen screen;
    std::filesystem::path resources;
    std::filesystem::path documents;
    std::uint64_t seed = 0;
    Device device = Device::desktop;
    std::string platformVersion = "13.0";
    std::string model = "generic";
    bool interactive = false;  ///< A person is playing: the wall clock is real, and addresses are really opened.
    AudioOutput audioOutput = AudioOutput::none;
};

/// The platform layer put together. It needs no window: whoever drives it calls `step` and draws its stage.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);

    /// Runs one frame of game time.
    void step();

    const Screen screen;
    const std::filesystem::path resources;
    Random random;
    Loop loop;
    System system;
    Documents documents;
    Audio audio;
    Pictures pictures;
    Fonts fonts;
    Physics physics;
    Stage stage{loop, physics, fonts};
    Scenes scenes{stage, screen.size};
    Renderer renderer{stage, pictures, screen};

private:
    /// A new scene's pictures are decoded while the old one fades out.
    std::shared_ptr<Task> preloading_ = scenes.made.connect(Signal<>::adapt([this] { pictures.preloadAll(); }));
};

}  // namespace crag
