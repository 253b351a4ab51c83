// The player's settings, and the file that keeps them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Theme.hpp"
#include "platform/loop/Scope.hpp"

namespace crag {

class Engine;
class JsonFile;
class Log;

/// "on" or "off". Any other stored text is kept, and does not count as on.
struct Toggle {
    std::string text = "on";

    bool isOn() const { return text == "on"; }
    void flip() { text = text == "off" ? "on" : "off"; }
};

/// Change the fields, then call `updateSettings`. Volumes are percentages.
class SaveSettings {
public:
    static constexpr int fullVolume = 100;

    /// Reads the file, and writes it back with every missing or unusable setting at its default.
    SaveSettings(Engine& engine, Log& log);
    ~SaveSettings();

    /// Writes at once, unless it has just done so: then it writes a moment later, or when the game ends.
    void updateSettings();

    /// Makes this the theme in which the next launch begins, and writes at once.
    void storeTheme(Theme theme);
    Theme storedTheme() const { return theme_; }

    /// Waits for the writes under way, and logs those that failed.
    void finishWriting();

    Toggle screenVibration;
    Toggle deviceVibration;
    Toggle capturePhotos;
    int masterVolume = 100;
    int musicVolume = 44;
    int engineVolume = 58;
    int fxVolume = 98;
    int interfaceVolume = 85;
    std::optional<bool> gpgsLoggedIn;

private:
    void read();
    void store();

    std::unique_ptr<JsonFile> file_;
    Theme theme_ = Theme::grass;
    Scope scope_;
    Handle resting_;
    bool unwritten_ = false;
};

/// A volume setting as a fraction of full volume.
constexpr float gainOf(int percent) {
    return static_cast<float>(percent) / SaveSettings::fullVolume;
}

}  // namespace crag
