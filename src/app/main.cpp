/*
 * Reads the options, opens the window, builds the game to the window's real pixel size and runs it
 * until the window's loop returns.
 */
#include <ctime>

#include <CLI/CLI.hpp>

#include "app/App.hpp"
#include "app/CommandLine.hpp"
#include "platform/system/Window.hpp"

namespace crag {
namespace {

void play(Options options) {
    if (options.documents.empty()) options.documents = defaultDocumentsFolder();
    Window window("Crag Runner", options.screen);

    EngineSetup setup = options.engineSetup(window.pixels());
    setup.seed = std::time(nullptr);
    setup.interactive = true;
    setup.audioOutput = AudioOutput::speakers;
    // Declared after the window, so the game is torn down while the window still exists.
    App app(setup);
    window.run(app.engine());
}

}  // namespace
}  // namespace crag

int main(int argc, char** argv) {
    crag::Options options;
    CLI::App commandLine{"Crag Runner: build the road, then drive it.", "crag-runner"};
    crag::addOptions(commandLine, options);
    return crag::runProgram(commandLine, argc, argv, [&] { crag::play(options); });
}
