/*
 * Writes samples through libsndfile, making the parent folders first.
 */
#include "bake/sound/Wav.hpp"

#include <stdexcept>

#include <sndfile.hh>

namespace crag::bake::sound {

void writeWav(const Sound& sound, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SndfileHandle out(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, sampleRate);
    const auto count = std::ssize(sound.samples());
    // A failed open does not throw by itself; it shows here, as fewer samples written than asked
    // for.
    if (out.write(sound.samples().data(), count) != count) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace crag::bake::sound
