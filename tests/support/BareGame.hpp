#pragma once

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/Config.hpp"
#include "core/Game.hpp"
#include "platform/display/Shapes.hpp"
#include "support/TestFolder.hpp"

namespace crag {

/// A game without screens, whose documents folder outlasts a relaunch. The content area is 1200 by 800.
class BareGame : public testing::Test {
protected:
    BareGame() { launch(); }

    void quit() {
        game.reset();
        engine.reset();
    }

    void launch(Device device = Device::desktop) {
        quit();
        engine.emplace(EngineSetup{.screen = contentScreen({1200, 800}),
                                   .resources = CRAG_PROJECT_DIR "/resources",
                                   .documents = documents.path(),
                                   .device = device});
        game.emplace(*engine);
        engine->documents.settle();
    }

    void launchWith(std::string_view file, std::string_view content) {
        quit();
        documents.write(file, content);
        launch();
    }

    void wait(Millis time) {
        for (auto frames = std::lround(time / frameTime); frames > 0; --frames) engine->step();
    }

    /// Once the writes under way are done. A game that has quit has finished its writes.
    nlohmann::json stored(std::string_view file) const {
        if (engine) engine->documents.settle();
        return nlohmann::json::parse(documents.read(file));
    }

    Ref<Node> addBox(const Pose& pose = {}) { return engine->stage.root().add<Rectangle>(pose, Vec2{100, 50}); }

    TestFolder documents;
    std::optional<Engine> engine;
    std::optional<Game> game;
};

}  // namespace crag
