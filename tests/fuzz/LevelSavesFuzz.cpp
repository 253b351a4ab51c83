// levelSaves.json as the progress store reads it at start-up, then a level of each kind played.
#include "fuzz/Progress.hpp"

using namespace crag;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ProgressBench bench;
    bench.folder.holdOnly("levelSaves.json", fuzz::textOf(data, size));
    const auto progress = bench.load();
    fuzz::askEverything(*progress);
    fuzz::requireFilesHoldAll(bench, *progress);

    bench.common.fuelPickupCollected = 3;
    bench.common.coin = 27;
    progress->setLevelFuel(1);
    progress->timedLevelAttempted(2);
    progress->setLevelFuelTimed(2);
    progress->setLevelFuel(3, Theme::desert);
    fuzz::askEverything(*progress);
    fuzz::requireFilesHoldAll(bench, *progress);
    return 0;
}
