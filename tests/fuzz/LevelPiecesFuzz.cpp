// levelPieces.json as the progress store reads it at start-up, and its pieces built and stored again.
#include "fuzz/Progress.hpp"

using namespace crag;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ProgressBench bench;
    bench.folder.holdOnly("levelPieces.json", fuzz::textOf(data, size));
    const auto progress = bench.load();
    fuzz::askEverything(*progress);
    fuzz::requirePiecesKeep(*progress);
    fuzz::requireFilesHoldAll(bench, *progress);
    return 0;
}
