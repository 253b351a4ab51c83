#include "app/App.hpp"

#include "scenes/AllScenes.hpp"
#include "ui/HardwareKeys.hpp"

namespace crag {
namespace {

constexpr Vec2 gravity{0, 9.8f};

/// Android has had its immersive mode since 4.4.
SystemBars barsFor(const std::string& platformVersion) {
    const double version = std::strtod(platformVersion.substr(0, 3).c_str(), nullptr);
    return version >= 4.4 ? SystemBars::immersiveSticky : SystemBars::lowProfile;
}

/// With these a developer can open any screen first, and it has something to show.
void setDeveloperPresets(Game& game) {
    game.common.currentLevel = levelNumber(game.common.currentThemeOption, 1);
    game.common.fuelPickupCollected = 1;
    game.trackingTime.timePassed = 10s;
}

}  // namespace

App::App(const EngineSetup& setup, ServiceOverrides services) : engine_(setup) {
    System& system = engine_.system;
    const Device device = system.device();
    system.statusBarHidden = true;
    if (device == Device::android) hardwareKeys_ = std::make_unique<HardwareKeys>(game_);

    engine_.physics.start();
    engine_.physics.setGravity(gravity);
    game_.applyThemeBackground();
    if (device == Device::android) system.systemBars = barsFor(system.platformVersion());

    online_.emplace(game_, std::move(services));
    if (device == Device::desktop) setDeveloperPresets(game_);
    addAllScenes(game_, *online_);
    game_.navigation.go(scene::mainMenu, {}, 0ms);
}

App::~App() {
    // What is on the stage refers to the members that go before the engine does.
    engine_.scenes.clear();
    engine_.stage.root().clear();
    engine_.loop.endFrame();
}

}  // namespace crag
