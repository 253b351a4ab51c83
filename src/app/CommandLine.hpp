// The options that the game and its development tools share.
#pragma once

#include <functional>
#include <optional>

#include "platform/Engine.hpp"

namespace CLI {
class App;
}

namespace crag {

struct Options {
    Device device = Device::desktop;
    std::optional<Vec2> screen;  ///< In pixels, landscape.
    std::filesystem::path documents;
    std::filesystem::path resources;

    /// For a screen of this many pixels. Without a resource folder it takes the program's own.
    EngineSetup engineSetup(Vec2 pixels) const;
};

void addOptions(CLI::App& commandLine, Options& options);

/// Parses the arguments and runs the program. A bad option prints one line and gives 2, any other failure 1.
int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& program);

}  // namespace crag
