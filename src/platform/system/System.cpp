/*
 * Serves the game's requests for the time, a browser, vibration and its folders. Requests are
 * recorded before the interactive check, so the list of addresses and the count of vibrations grow
 * alike in both modes. The two folder functions stand apart from the class and ask the environment
 * and the file system directly.
 */
#include "platform/system/System.hpp"

#include <algorithm>
#include <cstdlib>

#include <SDL_misc.h>

#include "platform/base/Error.hpp"
#include "platform/loop/Loop.hpp"
#include "platform/system/Vibrator.hpp"

namespace crag {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds virtualStart{1'700'000'000};
constexpr auto gameFolder = "crag-runner";

bool isWebAddress(std::string_view url) {
    // Taking the letter as unsigned keeps the bytes of UTF-8 text above the blank; as negative
    // chars they would count as control characters.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

fs::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

System::System(const Loop& loop, Facts facts) : loop_(loop), facts_(std::move(facts)) {}

// The header only declares Vibrator, and the unique_ptr needs the whole type to delete it.
System::~System() = default;

std::chrono::seconds System::wallClock() const {
    using namespace std::chrono;
    if (isInteractive()) return floor<seconds>(system_clock::now().time_since_epoch());
    // Whole-number division: the time stands still for framesPerSecond frames, then moves on by
    // one second.
    return virtualStart + seconds{loop_.frame() / framesPerSecond};
}

bool System::openUrl(const std::string& url) {
    if (!isWebAddress(url)) return false;
    openedUrls_.push_back(url);
    return !isInteractive() || SDL_OpenURL(url.c_str()) == 0;
}

void System::vibrate(float amount) {
    ++vibrations_;
    if (!isInteractive()) return;
    if (!vibrator_) vibrator_ = std::make_unique<Vibrator>();
    vibrator_->shake(amount);
}

fs::path defaultDocumentsFolder() {
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (const fs::path data = environmentPath("XDG_DATA_HOME"); data.is_absolute()) return data / gameFolder;
    if (const fs::path home = environmentPath("HOME"); !home.empty()) return home / ".local/share" / gameFolder;
    throw Error("there is no home folder to keep the saved games in");
}

fs::path findResources() {
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    // For /opt/crag/bin/game this is /opt/crag/share/crag-runner/resources.
    const fs::path installed = program.parent_path().parent_path() / "share" / gameFolder / "resources";
    if (fs::is_directory(installed, ignored)) return installed;
    // Climbs from the program's folder and stops at the root, which has no relative path. Asking
    // for the fonts inside passes over unrelated folders named "resources".
    for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "resources/fonts", ignored)) return folder / "resources";
    }
    throw Error("cannot find the resources of " + program.string());
}

}  // namespace crag
