#pragma once

#include <memory>

#include "core/Game.hpp"
#include "online/Online.hpp"

namespace crag {

class HardwareKeys;

/// The whole game. Making it is start-up, which ends on the main menu; from then on its engine is stepped and drawn.
class App {
public:
    explicit App(const EngineSetup& setup, ServiceOverrides services = {});
    ~App();

    Engine& engine() { return engine_; }
    Game& game() { return game_; }
    Online& online() { return *online_; }

private:
    Engine engine_;
    Game game_{engine_};
    std::unique_ptr<HardwareKeys> hardwareKeys_;
    std::optional<Online> online_;
};

}  // namespace crag
