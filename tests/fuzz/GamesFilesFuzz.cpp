// The two files of the games service that keeps everything on this device: its account and its saved games.
#include "fuzz/Fuzzing.hpp"
#include "services/games/GamesFiles.hpp"

namespace crag {

// Where the comparisons of maps look for them.
bool operator==(const Slot& one, const Slot& other) {
    return std::tie(one.name, one.contents, one.description, one.coverImage, one.progress, one.playedTime) ==
           std::tie(other.name, other.contents, other.description, other.coverImage, other.progress, other.playedTime);
}

bool operator==(const Account& one, const Account& other) {
    return std::tie(one.signedIn, one.revealed, one.unlocked, one.bestScores) ==
           std::tie(other.signedIn, other.revealed, other.unlocked, other.bestScores);
}

}  // namespace crag

using namespace crag;

namespace {

/// What was read, written and read again, reads alike; a file that cannot be read is told of or set aside.
template <class Value>
void requireKept(fuzz::FuzzFolder& folder, std::string_view name, std::string_view bytes,
                 Result<Value> (GamesFiles::*read)()) {
    folder.holdOnly(name, bytes);
    GamesFiles files(folder.documents());
    const auto [value, error] = (files.*read)();
    if (error) return;
    fuzz::require(!files.write(value).error, "what was read can be written");
    const auto again = (files.*read)();
    fuzz::require(!again.error && again.value == value, "and reads back alike");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FuzzFolder folder;
    const std::string_view bytes = fuzz::textOf(data, size);
    requireKept(folder, GamesFiles::slotsFile, bytes, &GamesFiles::readSlots);
    requireKept(folder, GamesFiles::accountFile, bytes, &GamesFiles::readAccount);
    return 0;
}
