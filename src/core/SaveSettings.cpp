/*
 * Keeps the settings in step with a JSON table: read copies usable entries into the fields, and
 * store copies the fields back and starts a write. Two tables pair each key with a member, so both
 * directions use the same names. Frequent changes are thinned out by a rest after a write, tracked
 * by resting_ and unwritten_.
 */
#include "core/SaveSettings.hpp"

#include <cmath>

#include "core/store/JsonFile.hpp"
#include "platform/Engine.hpp"

namespace crag {
namespace {

constexpr Millis restBetweenWrites = 500ms;

// A setting listed here is both read and stored; renaming a key abandons the value saved under the
// old one.
constexpr std::pair<std::string_view, Toggle SaveSettings::*> toggles[] = {
    {"screenVibration", &SaveSettings::screenVibration},
    {"deviceVibration", &SaveSettings::deviceVibration},
    {"capturePhotos", &SaveSettings::capturePhotos},
};

constexpr std::pair<std::string_view, int SaveSettings::*> volumes[] = {
    {"masterVolume", &SaveSettings::masterVolume},       {"musicVolume", &SaveSettings::musicVolume},
    {"engineVolume", &SaveSettings::engineVolume},       {"fxVolume", &SaveSettings::fxVolume},
    {"interfaceVolume", &SaveSettings::interfaceVolume},
};

constexpr std::string_view themeKey = "currentThemeOption";
constexpr std::string_view loggedInKey = "gpgsLoggedIn";

}  // namespace

SaveSettings::SaveSettings(Engine& engine, Log& log)
    : deviceVibration{engine.system.device() == Device::android ? "on" : "off"},
      file_(std::make_unique<JsonFile>(engine.documents, log, "settings.json")),
      scope_(engine.loop) {
    read();
    store();
}

SaveSettings::~SaveSettings() {
    // Saves a change that was still waiting for the rest to end.
    if (unwritten_) store();
}

void SaveSettings::updateSettings() {
    unwritten_ = true;
    if (resting_) return;
    store();
    // Calls at 0, 100 and 200 ms write at 0 and once more at 500, with the latest values. That
    // second write starts a rest of its own.
    resting_ = scope_.after(restBetweenWrites, [this] {
        // Must be cleared first, or updateSettings would take the rest as still running and return
        // without writing.
        resting_ = {};
        if (unwritten_) updateSettings();
    });
}

void SaveSettings::storeTheme(Theme theme) {
    theme_ = theme;
    store();
}

void SaveSettings::finishWriting() {
    file_->finishWriting();
}

void SaveSettings::read() {
    const nlohmann::json& table = file_->table;
    for (const auto& [key, toggle] : toggles) {
        // An entry that is missing or not a text leaves the field at its default.
        if (const auto text = textOf(field(table, key))) this->*toggle = {*text};
    }
    // Volumes are whole percentages, as the sliders give them: a fraction, which only an edited file can hold, is
    // rounded, and a number outside 0 to 100 is as unusable as a text.
    for (const auto& [key, volume] : volumes) {
        const auto percent = numberBetween(field(table, key), 0, fullVolume);
        if (percent) this->*volume = static_cast<int>(std::lround(*percent));
    }
    // The range check comes before the cast, so Theme never holds an index without a theme.
    if (const auto index = wholeBetween(field(table, themeKey), 1, themeOptions.size())) theme_ = Theme{*index};
    if (const auto& loggedIn = field(table, loggedInKey); loggedIn.is_boolean()) gpgsLoggedIn = loggedIn.get<bool>();
}

void SaveSettings::store() {
    nlohmann::json& table = file_->table;
    for (const auto& [key, toggle] : toggles) table[key] = (this->*toggle).text;
    for (const auto& [key, volume] : volumes) table[key] = this->*volume;
    table[themeKey] = static_cast<int>(theme_);
    // An unset login must leave no entry behind, or an old or unusable value would stay in the
    // file.
    table.erase(loggedInKey);
    if (gpgsLoggedIn) table[loggedInKey] = *gpgsLoggedIn;
    file_->write();
    unwritten_ = false;
}

}  // namespace crag
