#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/AudioChannel.hpp"

namespace crag {

class Mixer;

enum class AudioOutput {
    none,      ///< Keeps the channels' state, but decodes and plays nothing.
    speakers,  ///< Like `none` when there is no sound card.
    loopback,  ///< Heard only through `Audio::listen`.
};

/// Numbered channels, from 1, that each play one clip at a time. They start, fade and end on the game clock, so the
/// game runs alike whether or not anything can be heard.
class Audio {
public:
    static constexpr int lastChannel = 32;
    static constexpr int sampleRate = 44100;

    explicit Audio(AudioOutput output);
    ~Audio();

    /// Both throw an Error that names a missing or damaged file. A clip is released with the last pointer to it.
    ClipPointer load(const std::filesystem::path& file) const;
    ClipPointer stream(const std::filesystem::path& file) const;

    AudioChannel& channel(int number) { return channels_.at(number - 1); }
    const AudioChannel& channel(int number) const { return channels_.at(number - 1); }
    void stopAll();

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);

    /// Lets one frame pass, and makes the output follow the channels.
    void step();

    /// The next frame's worth of mono samples from the loopback output.
    std::vector<float> listen();

private:
    std::array<AudioChannel, lastChannel> channels_;
    float masterVolume_ = 1;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace crag
