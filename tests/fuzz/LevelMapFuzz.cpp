// A level map as the level loader reads it, against the shipped sheets and pictures. Whatever is wrong with it must
// come out as an Error of one line.
#include "content/Art.hpp"
#include "content/LevelMap.hpp"
#include "fuzz/Fuzzing.hpp"
#include "platform/display/Pictures.hpp"

using namespace crag;

namespace {

struct ShippedArt {
    Pictures pictures{CRAG_PROJECT_DIR "/resources", false};
    Art art{CRAG_PROJECT_DIR "/resources", pictures};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ShippedArt shipped;
    try {
        readLevelMap("LevelData/grass/Level_1", fuzz::textOf(data, size), shipped.art);
    } catch (const Error& fault) {
        const std::string_view why = fault.what();
        fuzz::require(why.starts_with("the map LevelData/grass/Level_1 is invalid: "), "the Error names the map");
        fuzz::require(why.find('\n') == why.npos, "the Error is one line");
    }
    return 0;
}
