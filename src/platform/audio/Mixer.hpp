#pragma once

#include <future>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/Audio.hpp"

namespace crag {

/// Makes the channels heard through OpenAL. Until its device is open, and when there is none, it does nothing.
class Mixer {
public:
    explicit Mixer(AudioOutput output);
    ~Mixer();

    void follow(std::span<const AudioChannel> channels, float masterVolume);

    /// Of the loopback device only.
    std::vector<float> render(int samples);

private:
    class Output;

    /// Begins with the first frame, when start-up is over, and never waits.
    void openSpeakers();

    std::future<std::unique_ptr<Output>> opening_;
    std::unique_ptr<Output> output_;
};

}  // namespace crag
