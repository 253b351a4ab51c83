#pragma once

#include <array>
#include <optional>
#include <vector>

#include <AL/al.h>

#include "platform/audio/AudioChannel.hpp"
#include "platform/audio/Clip.hpp"

namespace crag {

/// The OpenAL source that sounds one channel. Its context must be current whenever it is made, used or destroyed.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void follow(const AudioChannel& channel);

private:
    /// A stream is queued a second and a half ahead, which outlasts the building of a level.
    static constexpr int bufferCount = 8;
    static constexpr std::size_t framesPerBuffer = 8192;

    void begin(const AudioChannel& channel);
    void silence();
    void refill();
    void queueNext(ALuint buffer);
    ALint ask(ALenum property) const;

    ALuint source_ = 0;
    std::array<ALuint, bufferCount> buffers_{};
    std::optional<SoundFile> stream_;
    bool streamLoops_ = false;
    int take_ = 0;
};

}  // namespace crag
