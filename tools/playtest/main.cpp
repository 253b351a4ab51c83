// Plays the game from a script, with no window and no sound card, as fast as it can.
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "playtest/Playtest.hpp"
#include "playtest/Script.hpp"
#include "playtest/State.hpp"

namespace crag {
namespace {

void play(const PlaytestSetup& setup, const std::string& scriptName) {
    // For "-" this stream goes unread; a failed open does not throw, so it does no harm.
    std::ifstream file(scriptName);
    Playtest playtest(setup);
    const auto printState = [&] { std::cout << stateOf(playtest) << std::endl; };
    try {
        runScript(playtest, scriptName == "-" ? std::cin : file, std::cout);
    } catch (const Error&) {
        // Printed before the rethrow, because playtest is destroyed once the exception leaves
        // play().
        printState();
        throw;
    }
    printState();
}

}  // namespace
}  // namespace crag

int main(int argc, char** argv) {
    crag::PlaytestSetup setup;
    std::string script;
    CLI::App commandLine{"Plays Crag Runner from a script.", "playtest"};
    crag::addOptions(commandLine, setup.options);
    commandLine.add_option("--seed", setup.seed, "Of the random generator");
    // An empty string from the check means the name is valid; ExistingFile alone would normally
    // refuse "-".
    commandLine.add_option("SCRIPT", script, "A play script, or - for standard input")
        ->required()
        ->check([](const std::string& name) { return name == "-" ? "" : CLI::ExistingFile(name); });
    // The lambda captures by reference, so play() gets the values that setup and script hold when
    // it is called, not those from before parsing.
    return crag::runProgram(commandLine, argc, argv, [&] { crag::play(setup, script); });
}
