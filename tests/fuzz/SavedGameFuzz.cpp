// The contents of a saved game, as loading it hands them to the progress store, and the save that follows.
#include "fuzz/Progress.hpp"

using namespace crag;
using nlohmann::json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ProgressBench bench;
    bench.folder.empty();
    const auto progress = bench.load();
    const json before = progress->getAllData();

    if (!progress->putAllData(json::parse(fuzz::textOf(data, size), nullptr, false))) {
        fuzz::require(progress->getAllData() == before, "a refused saved game changes nothing");
        return 0;
    }
    fuzz::askEverything(*progress);
    fuzz::requirePiecesKeep(*progress);
    fuzz::requireFilesHoldAll(bench, *progress);

    const json loaded = progress->getAllData();
    fuzz::require(progress->putAllData(json::parse(loaded.dump())), "a saved game of the loaded one loads");
    fuzz::require(progress->getAllData() == loaded, "and holds the same");
    return 0;
}
