/*
 * Hands the channels' state to an optional mixer, and advances that state by one fixed frame
 * whether or not there is a mixer.
 */
#include "platform/audio/Audio.hpp"

#include <algorithm>

#include "platform/audio/Clip.hpp"
#include "platform/audio/Mixer.hpp"

namespace crag {

Audio::Audio(AudioOutput output) {
    if (output != AudioOutput::none) mixer_ = std::make_unique<Mixer>(output);
}

// Defined here because deleting the mixer needs its complete type.
Audio::~Audio() = default;

ClipPointer Audio::load(const std::filesystem::path& file) const {
    return std::make_shared<Clip>(file, mixer_ ? Clip::Storage::memory : Clip::Storage::disk);
}

ClipPointer Audio::stream(const std::filesystem::path& file) const {
    return std::make_shared<Clip>(file, Clip::Storage::disk);
}

void Audio::stopAll() {
    for (AudioChannel& channel : channels_) channel.stop();
}

void Audio::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::step() {
    // Followed before advancing, since `advance` may end a clip and release it in the very frame
    // it began.
    if (mixer_) mixer_->follow(channels_, masterVolume_);
    for (AudioChannel& channel : channels_) channel.advance(frameTime);
}

std::vector<float> Audio::listen() {
    return mixer_ ? mixer_->render(sampleRate / framesPerSecond) : std::vector<float>{};
}

}  // namespace crag
