/*
 * Renders a score by running command-line tools in a shell and reading back what they leave in a
 * scratch folder. The score becomes MIDI, the MIDI becomes a stereo recording, and the recording
 * is loaded as samples. The musical length is worked out apart from the audio, as the beat's
 * duration from the score's tempo line times the number of beats in the MIDI. The MIDI must
 * therefore be written before anything else runs, and the folder must outlive every step. Failures
 * leave as exceptions, and the folder is removed on that path too.
 */
#include "bake/sound/Score.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.hh>

namespace crag::bake::sound {
namespace {

namespace fs = std::filesystem;

const fs::path instrumentBank = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

class ScratchFolder {
public:
    // mkdtemp overwrites the six X's in place, so the name is kept as a string with a writable
    // buffer and not as a path.
    ScratchFolder() : name_(fs::temp_directory_path() / "bake-XXXXXX") {
        if (mkdtemp(name_.data()) == nullptr) throw std::runtime_error("cannot make " + name_);
    }
    // The error code overload does not throw on a failed removal, which would end the program if
    // it happened while another exception was unwinding.
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(name_, ignored);
    }
    // A copy would remove the folder while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path operator/(const fs::path& file) const { return name_ / file; }

private:
    std::string name_;
};

// Inside single quotes the shell takes everything literally but the quote itself, which has to
// close the word, appear escaped and open it again: it's becomes 'it'\''s'.
std::string shellWord(const fs::path& path) {
    std::string word = "'";
    for (const char letter : path.string()) word += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return word + "'";
}

/// Returns what the tool printed. These tools report a short bar or a missing instrument in words only, and exit with
/// 0.
std::string runWithoutComplaint(const std::string& command) {
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    std::string said;
    for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) said += static_cast<char>(letter);
    const auto mentions = [&](const char* word) { return said.find(word) != std::string::npos; };
    // The pipe is read to its end and closed before the words are looked at. The missing first
    // letters let "Error" and "error" both match.
    if (pclose(pipe) != 0 || mentions("rror") || mentions("arning")) throw std::runtime_error(command + "\n" + said);
    return said;
}

// The first matching line decides: "Q:1/4=120" gives a minute divided by 120, or half a second.
Seconds beatOf(const fs::path& score) {
    constexpr std::string_view tempo = "Q:1/4=";
    std::ifstream in(score);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(tempo)) return 1min / std::stod(line.substr(tempo.size()));
    }
    throw std::runtime_error(fmt::format("the score has no line that starts with \"{}\"", tempo));
}

/// In whole bars, since the last one may end in a rest.
double beatsIn(const std::string& midi) {
    constexpr int ticksPerBeat = 480;
    constexpr int beatsPerBar = 4;
    // The last line's leading number is taken as the final tick. With 1920 ticks to a bar, 7200 is
    // 3.75 bars, which rounds to 4 and gives 16 beats. The last note must reach at least the
    // middle of its bar, or that bar is lost.
    const double lastTick = std::stod(runWithoutComplaint(fmt::format("midi2abc {} -midigram | tail -n 1", midi)));
    return std::round(lastTick / ticksPerBeat / beatsPerBar) * beatsPerBar;
}

Stereo readStereo(const fs::path& file) {
    SndfileHandle in(file.string());
    // A file that failed to open reports no channels, so this catches it as well.
    if (in.channels() != 2) throw std::runtime_error("cannot read " + file.string());
    // Each array matches one interleaved pair of samples, left then right, and readf counts in
    // such frames.
    std::vector<std::array<double, 2>> frames(static_cast<std::size_t>(in.frames()));
    in.readf(reinterpret_cast<double*>(frames.data()), in.frames());
    const auto channel = [&](std::size_t side) {
        std::vector<double> samples;
        for (const auto& frame : frames) samples.push_back(frame[side]);
        return Sound(std::move(samples));
    };
    return {channel(0), channel(1)};
}

}  // namespace

Performance performed(const fs::path& score) {
    const ScratchFolder scratch;
    const auto midi = shellWord(scratch / "score.mid");
    const auto recording = scratch / "score.wav";
    runWithoutComplaint(fmt::format("abc2midi {} -o {}", shellWord(score), midi));
    // The empty configuration file keeps the user's own settings out of the recording.
    runWithoutComplaint(fmt::format("fluidsynth -niq -f /dev/null -r {} -O float -F {} {} {}", sampleRate,
                                    shellWord(recording), shellWord(instrumentBank), midi));
    return {readStereo(recording), beatOf(score) * beatsIn(midi)};
}

}  // namespace crag::bake::sound
