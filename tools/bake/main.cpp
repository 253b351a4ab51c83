// Turns assets/ into resources/.
#include <algorithm>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bake/Fonts.hpp"
#include "bake/Job.hpp"
#include "bake/Levels.hpp"
#include "bake/paint/Painters.hpp"
#include "bake/picture/Board.hpp"
#include "bake/sound/Effects.hpp"
#include "bake/sound/Music.hpp"

namespace crag::bake {
namespace {

// The families are flattened into one list and share a stage, so no family may read what another
// one bakes.
std::vector<Job> assetJobs(const Folders& folders) {
    const std::vector<std::vector<Job>> families{
        boardJobs(folders, paintedAdditions()),
        paintJobs(folders),
        fontJobs(folders),
        soundEffectJobs(folders),
        musicJobs(folders),
        levelJobs(folders),
    };
    std::vector<Job> jobs;
    for (const auto& family : families) jobs.insert(jobs.end(), family.begin(), family.end());
    return jobs;
}

// Without words every job is wanted; otherwise one match anywhere in the name is enough, so "blip"
// picks "sounds/blip".
bool isWanted(const Job& job, const std::vector<std::string>& words) {
    const auto inName = [&](const std::string& word) { return job.name.find(word) != std::string::npos; };
    return words.empty() || std::ranges::any_of(words, inName);
}

}  // namespace
}  // namespace crag::bake

int main(int argc, char** argv) {
    using namespace crag::bake;
    // These are the defaults that the options overwrite. Parsing has to come before the job lists,
    // which are built from these paths.
    Folders folders{CRAG_PROJECT_DIR "/assets", CRAG_PROJECT_DIR "/resources"};
    std::vector<std::string> words;

    CLI::App options{"Turns assets/ into resources/."};
    options.add_option("--assets", folders.assets, "The folder to read");
    options.add_option("--resources", folders.resources, "The folder to write");
    options.add_option("words", words, "Bake only the jobs whose names contain one of these");
    CLI11_PARSE(options, argc, argv);

    try {
        // The second stage reads what the first has written.
        std::vector stages{assetJobs(folders), editorPictureJobs(folders)};
        // Words that match only the second stage leave the first one empty; its jobs then read the
        // sheets that an earlier bake left behind.
        for (auto& jobs : stages) std::erase_if(jobs, [&](const Job& job) { return !isWanted(job, words); });
        if (std::ranges::all_of(stages, &std::vector<Job>::empty)) throw std::runtime_error("no job has such a name");
        // all_of stops at the first stage that fails, so no editor pictures are cut after a failed
        // asset bake.
        return std::ranges::all_of(stages, runAll) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
