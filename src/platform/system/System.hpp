// The device that the game runs on, and what can be asked of its operating system.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace crag {

class Loop;
class Vibrator;

enum class Device { desktop, android, ios };
enum class SystemBars { normal, lowProfile, immersiveSticky };

/// Only an interactive system reaches outside the process. Any other just notes what it is asked for, and tells the
/// time by the game clock.
class System {
public:
    struct Facts {
        Device device = Device::desktop;
        std::string platformVersion;
        std::string model;
        bool interactive = false;
    };

    System(const Loop& loop, Facts facts);
    ~System();

    Device device() const { return facts_.device; }
    const std::string& platformVersion() const { return facts_.platformVersion; }
    const std::string& model() const { return facts_.model; }
    bool isInteractive() const { return facts_.interactive; }

    /// Since the start of 1970.
    std::chrono::seconds wallClock() const;

    void quit() { wantsToQuit_ = true; }
    bool wantsToQuit() const { return wantsToQuit_; }

    /// False when it is no http or https address, or no browser takes it.
    bool openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    /// `amount` is the jolt to convey, as a change of speed in content units a second.
    void vibrate(float amount);
    int vibrations() const { return vibrations_; }

    bool statusBarHidden = false;
    SystemBars systemBars = SystemBars::normal;

private:
    const Loop& loop_;
    Facts facts_;
    bool wantsToQuit_ = false;
    std::vector<std::string> openedUrls_;
    int vibrations_ = 0;
    std::unique_ptr<Vibrator> vibrator_;
};

/// The user's data folder for the game. Throws an Error when the user has no home.
std::filesystem::path defaultDocumentsFolder();

/// Looks from the running program's own place, installed or in a build tree. Throws an Error when there are none.
std::filesystem::path findResources();

/// An event of the bus: the operating system is running out of memory.
struct LowMemory {};

}  // namespace crag
