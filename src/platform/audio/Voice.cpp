/*
 * Makes one OpenAL source match one channel. `follow` notices a new sound by its take number and
 * loads it with `begin`, then tops up a stream, sets gain and pitch, and starts or pauses the
 * source. A clip in memory fills a single buffer, while a streamed one passes through all the
 * buffers in turn. `take_` is 0 while nothing is loaded.
 */
#include "platform/audio/Voice.hpp"

#include <AL/alext.h>

namespace crag {
namespace {

void fill(ALuint buffer, const SoundFormat& format, const std::vector<float>& samples) {
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), format.rate);
}

}  // namespace

Voice::Voice() {
    alGenSources(1, &source_);
    alGenBuffers(bufferCount, buffers_.data());
}

Voice::~Voice() {
    // The source goes first, as OpenAL refuses to delete a buffer that is still attached.
    alDeleteSources(1, &source_);
    alDeleteBuffers(bufferCount, buffers_.data());
}

void Voice::follow(const AudioChannel& channel) {
    using enum AudioChannel::State;
    // The sound card runs a little behind the game clock, so a sound that has ended is left to ring out.
    if (channel.state() == ended) return;
    if (channel.state() == stopped) {
        if (take_ != 0) silence();
        return;
    }

    if (take_ != channel.take()) begin(channel);
    if (stream_) refill();
    alSourcef(source_, AL_GAIN, channel.gain());
    alSourcef(source_, AL_PITCH, channel.pitch());

    const ALint state = ask(AL_SOURCE_STATE);
    // A stream whose queue ran out has stopped its source although the channel plays on, so it
    // must be started again. A stopped clip from memory has simply finished.
    const bool ranDry = state == AL_STOPPED && stream_;
    if (channel.state() == paused) {
        if (state == AL_PLAYING) alSourcePause(source_);
    } else if (state == AL_INITIAL || state == AL_PAUSED || ranDry) {
        alSourcePlay(source_);
    }
}

void Voice::begin(const AudioChannel& channel) {
    silence();
    take_ = channel.take();
    const Clip& clip = *channel.clip();
    const bool streamed = clip.samples().empty();
    // A looping source never reports its buffers as processed, which would starve `refill`, so
    // streams loop by rewinding in `queueNext`.
    alSourcei(source_, AL_LOOPING, channel.loops() && !streamed);
    if (streamed) {
        stream_.emplace(clip.file());
        streamLoops_ = channel.loops();
        for (const ALuint buffer : buffers_) queueNext(buffer);
    } else {
        fill(buffers_.front(), clip.format(), clip.samples());
        alSourceQueueBuffers(source_, 1, buffers_.data());
    }
}

void Voice::silence() {
    alSourceRewind(source_);
    // Detaches the whole queue, which OpenAL permits only when the source is not playing or
    // paused, hence the rewind before it.
    alSourcei(source_, AL_BUFFER, AL_NONE);
    stream_.reset();
    take_ = 0;
}

void Voice::refill() {
    for (int played = ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queueNext(buffer);
    }
}

void Voice::queueNext(ALuint buffer) {
    auto samples = stream_->read(framesPerBuffer);
    if (samples.empty() && streamLoops_) {
        stream_->rewind();
        samples = stream_->read(framesPerBuffer);
    }
    // At the end of an unlooped clip the buffer stays out, and the queue runs down.
    if (samples.empty()) return;
    fill(buffer, stream_->format(), samples);
    alSourceQueueBuffers(source_, 1, &buffer);
}

ALint Voice::ask(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace crag
