// An engine without a window, and the few things that most tests of the platform do with it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/Engine.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {

class TestEngine : public Engine {
public:
    explicit TestEngine(const std::filesystem::path& resources = CRAG_PROJECT_DIR "/resources", bool usesTwins = false)
        : Engine({.screen = {{1200, 800}, {1200, 800}, usesTwins}, .resources = resources}) {}

    void run(int frames) {
        while (frames-- > 0) step();
    }

    Ref<Node> addBox(const Pose& pose, Vec2 size = {100, 100}) { return stage.root().add<Rectangle>(pose, size); }

    Ref<Node> addBody(Vec2 position, Vec2 size, const BodyDef& def = {}) {
        const Ref<Node> node = addBox({.position = position}, size);
        node->addBody(def);
        return node;
    }

    /// Presses and lets go within one frame.
    void tap(Vec2 position) {
        stage.input.touch(0, Phase::began, position);
        stage.input.touch(0, Phase::ended, position);
        step();
    }

    /// An action that writes `entry` into the log.
    auto note(std::string entry) {
        return [this, entry = std::move(entry)] { log.push_back(entry); };
    }

    /// What was logged since the last call.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    Scope scope{loop};
};

class EngineTest : public testing::Test, public TestEngine {};

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

MATCHER_P2(IsNear, point, slack, "") {
    return (arg - point).length() <= slack;
}

}  // namespace crag
