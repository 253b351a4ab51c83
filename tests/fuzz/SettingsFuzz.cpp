// settings.json as the settings store reads it at start-up, then a change of setting.
#include <tuple>

#include "core/Config.hpp"
#include "core/Log.hpp"
#include "core/SaveSettings.hpp"
#include "fuzz/Fuzzing.hpp"
#include "platform/Engine.hpp"

using namespace crag;

namespace {

// The order of the members matters: the engine takes its documents path from the folder and the
// log takes the engine's system, so each is built after what it needs. Destruction runs backwards,
// which removes the folder last.
struct Bench {
    fuzz::FuzzFolder folder;
    Engine engine{EngineSetup{
        .screen = contentScreen({1200, 800}), .resources = CRAG_PROJECT_DIR "/resources", .documents = folder.path()}};
    Log log{engine.system};
};

auto fieldsOf(const SaveSettings& settings) {
    // The tuple deduces value types, so it holds copies and two stores can be compared field by
    // field.
    return std::tuple{settings.screenVibration.text,
                      settings.deviceVibration.text,
                      settings.capturePhotos.text,
                      settings.masterVolume,
                      settings.musicVolume,
                      settings.engineVolume,
                      settings.fxVolume,
                      settings.interfaceVolume,
                      settings.gpgsLoggedIn,
                      settings.storedTheme()};
}

bool isVolume(int percent) {
    return percent >= 0 && percent <= SaveSettings::fullVolume;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Bench bench;
    bench.folder.holdOnly("settings.json", fuzz::textOf(data, size));
    SaveSettings settings(bench.engine, bench.log);
    for (const int volume : {settings.masterVolume, settings.musicVolume, settings.engineVolume, settings.fxVolume,
                             settings.interfaceVolume}) {
        fuzz::require(isVolume(volume), "every volume is a percentage");
    }
    // A second store reads what the first one left on the disk, so a value put right only in
    // memory, and read differently the next time, would show up here.
    fuzz::require(fieldsOf(SaveSettings(bench.engine, bench.log)) == fieldsOf(settings),
                  "the file reads back as the settings");

    // Three fields change in memory before one updateSettings call, while the theme goes through
    // storeTheme. The comparison below covers both ways.
    settings.screenVibration.flip();
    settings.musicVolume = 0;
    settings.gpgsLoggedIn = true;
    settings.updateSettings();
    settings.storeTheme(Theme::desert);
    fuzz::require(fieldsOf(SaveSettings(bench.engine, bench.log)) == fieldsOf(settings),
                  "the changed file reads back as the settings");
    // The timers of the stores that are gone are freed at the end of a frame.
    bench.engine.step();
    return 0;
}
