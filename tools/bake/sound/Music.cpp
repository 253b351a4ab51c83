/*
 * Lists one job for each ABC score, to perform, master and encode it, and one that puts the
 * instruments' licence beside the tracks.
 */
#include "bake/sound/Music.hpp"

#include "bake/Licence.hpp"
#include "bake/sound/Mastering.hpp"
#include "bake/sound/Ogg.hpp"
#include "bake/sound/Score.hpp"

namespace crag::bake {
namespace {

using namespace sound;
namespace fs = std::filesystem;

Stereo loopOf(const fs::path& score) {
    const Performance performance = performed(score);
    // The loop's period is the length that the performance states, not that of its recording.
    return masteredTrack(performance.sound, performance.length);
}

}  // namespace

std::vector<Job> musicJobs(const Folders& folders) {
    const auto folder = folders.resources / "sounds/music";
    std::vector<Job> jobs{
        {"music/licence", [=] { copyLicence(instrumentPackage, folder / "FluidR3-LICENSE.txt"); }},
    };
    // Subfolders are not searched, and a missing folder throws.
    for (const fs::path& score : fs::directory_iterator(folders.assets / "music")) {
        if (score.extension() != ".abc") continue;
        const auto name = score.stem().string();
        jobs.push_back({"music/" + name, [=] { writeOgg(loopOf(score), folder / (name + ".ogg")); }});
    }
    return jobs;
}

}  // namespace crag::bake
