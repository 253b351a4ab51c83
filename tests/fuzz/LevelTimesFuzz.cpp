// levelTimes.json as the progress store reads it at start-up, then a best time stored.
#include "fuzz/Progress.hpp"

using namespace crag;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ProgressBench bench;
    bench.folder.holdOnly("levelTimes.json", fuzz::textOf(data, size));
    const auto progress = bench.load();
    fuzz::askEverything(*progress);

    progress->saveTime(7, Millis{12'345.5});
    fuzz::require(progress->getTime(7) == Millis{12'345.5}, "a stored time reads back");
    fuzz::askEverything(*progress);
    fuzz::requireFilesHoldAll(bench, *progress);
    return 0;
}
