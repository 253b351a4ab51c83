/*
 * Carries the channels' state to OpenAL frame by frame. Mixer chooses the device, and Output owns
 * it together with its context and one voice per channel. The loopback device is opened in the
 * constructor, but the speakers are opened on another thread from the first `follow` on, and
 * frames that pass before they are ready make no sound.
 */
#include "platform/audio/Mixer.hpp"

#include <deque>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/Voice.hpp"

namespace crag {
namespace {

constexpr ALCint speakerAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint loopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_MONO_SOFT,  //
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,  //
                                         ALC_FREQUENCY,
                                         Audio::sampleRate,
                                         0};

}  // namespace

/// A device with its context and voices. Several can exist, so each makes its context current before it is used.
class Mixer::Output {
public:
    // Without a device or a context, `follow` and `render` do nothing.
    Output(ALCdevice* device, const ALCint* attributes)
        : device_(device), context_(device ? alcCreateContext(device, attributes) : nullptr) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        if (context_) {
            // The voices delete their sources and buffers through the current context, so they go
            // first, then the context, and the device last.
            alcMakeContextCurrent(context_);
            voices_.clear();
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    void follow(std::span<const AudioChannel> channels, float masterVolume) {
        if (!context_) return;
        alcMakeContextCurrent(context_);
        alListenerf(AL_GAIN, masterVolume);
        // Makes the voices on the first call and changes nothing while the size stays the same. A
        // deque can grow without moving its elements, which Voice does not allow.
        voices_.resize(channels.size());
        for (std::size_t i = 0; i < channels.size(); ++i) voices_[i].follow(channels[i]);
    }

    void render(std::span<float> samples) {
        if (context_) alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size()));
    }

private:
    ALCdevice* device_;
    ALCcontext* context_;
    std::deque<Voice> voices_;
};

Mixer::Mixer(AudioOutput output) {
    if (output == AudioOutput::loopback) {
        output_ = std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), loopbackAttributes);
    }
}

Mixer::~Mixer() = default;

void Mixer::follow(std::span<const AudioChannel> channels, float masterVolume) {
    if (!output_) openSpeakers();
    if (output_) output_->follow(channels, masterVolume);
}

std::vector<float> Mixer::render(int samples) {
    // Starts as zeros, so silence is returned when there is no output.
    std::vector<float> heard(samples);
    if (output_) output_->render(heard);
    return heard;
}

void Mixer::openSpeakers() {
    // Aside, since a sound server can take a good part of a second to answer.
    const auto open = [] { return std::make_unique<Output>(alcOpenDevice(nullptr), speakerAttributes); };
    if (!opening_.valid()) opening_ = std::async(std::launch::async, open);
    // `get` empties the future, but `output_` is then set, even if no device was found, so the
    // opening is not tried again.
    if (opening_.wait_for(0s) == std::future_status::ready) output_ = opening_.get();
}

}  // namespace crag
