/*
 * Turns command-line text into Options, and Options into the setup of an engine. addOptions
 * registers callbacks that write into the caller's Options, and they run while runProgram parses,
 * so the program callback that follows finds the values filled in. Errors derived from
 * std::exception end here as a line on stderr and an exit status.
 */
#include "app/CommandLine.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/Config.hpp"

namespace crag {
namespace {

Vec2 parseScreen(const std::string& text) {
    constexpr int smallest = 100;
    constexpr int largest = 8192;
    std::istringstream in(text);
    int width = 0;
    int height = 0;
    char times = 0;
    const bool read = in >> width >> times >> height && times == 'x' && in.eof();
    // Text left over after the height fails the eof test, so 1280x720p is refused. As the width
    // may not be below the height, 720x1280 is refused too, a square passes, and one limit on each
    // side is enough.
    if (!read || height < smallest || width < height || width > largest) {
        throw CLI::ValidationError("--screen", text + " is no landscape size such as 1280x720");
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// An unlisted name would become desktop, but the IsMember check on --device rejects it before this
// runs.
Device parseDevice(const std::string& name) {
    return name == "android" ? Device::android : name == "ios" ? Device::ios : Device::desktop;
}

}  // namespace

EngineSetup Options::engineSetup(Vec2 pixels) const {
    EngineSetup setup{
        .resources = resources.empty() ? findResources() : resources, .documents = documents, .device = device};
    setup.screen = contentScreen(pixels, setup.model);
    return setup;
}

void addOptions(CLI::App& commandLine, Options& options) {
    const auto addParsed = [&](const std::string& name, auto& target, auto parse, const std::string& help) {
        // Holds the target by reference, so the Options must outlive the parse.
        const auto store = [&target, parse](const std::string& text) { target = parse(text); };
        return commandLine.add_option_function<std::string>(name, store, help);
    };
    addParsed("--device", options.device, parseDevice, "The platform that the game believes it is on")
        ->check(CLI::IsMember({"desktop", "android", "ios"}));
    addParsed("--screen", options.screen, parseScreen, "The screen's size in pixels")->type_name("WxH");
    commandLine.add_option("--documents", options.documents, "The folder for settings and progress")->type_name("DIR");
    commandLine.add_option("--resources", options.resources, "The folder of pictures, sounds and levels")
        ->check(CLI::ExistingDirectory);
}

int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& program) {
    const auto fail = [&](const std::exception& error, int status) {
        fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
        return status;
    };
    try {
        commandLine.parse(argc, argv);
        program();
        return 0;
    } catch (const CLI::Success& help) {
        // Success is itself a ParseError, so it has to be caught first; otherwise --help would end
        // as an error with status 2.
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error, 2);
    } catch (const std::exception& error) {
        return fail(error, 1);
    }
}

}  // namespace crag
