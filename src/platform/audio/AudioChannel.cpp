/*
 * Keeps a channel's playback as plain numbers. `play` resets them, `advance` moves the fade and
 * the played time on by one frame, and the sound is over when either runs out. A channel that is
 * not busy holds no clip.
 */
#include "platform/audio/AudioChannel.hpp"

#include <algorithm>

#include "platform/audio/Clip.hpp"

namespace crag {
namespace {

constexpr float lowestPitch = 0.125f;
constexpr float highestPitch = 8;

/// Nearer to its end than this, a fade or a clip is over but for rounding.
constexpr double tolerance = 1e-9;

}  // namespace

void AudioChannel::play(ClipPointer clip, Playback playback) {
    const bool fadesIn = playback.fadeIn > 0ms;
    clip_ = std::move(clip);
    state_ = State::playing;
    loops_ = playback.loop;
    ++take_;
    played_ = {};
    pitch_ = 1;
    fade_ = fadesIn ? 0 : 1;
    // A fade-in of 500 ms climbs from 0 by 1 / 500 = 0.002 per millisecond.
    fadePerMilli_ = fadesIn ? 1 / playback.fadeIn.count() : 0;
}

void AudioChannel::stop() {
    state_ = State::stopped;
    clip_.reset();
}

void AudioChannel::pause() {
    if (state_ == State::playing) state_ = State::paused;
}

void AudioChannel::resume() {
    if (state_ == State::paused) state_ = State::playing;
}

void AudioChannel::fadeOut(Millis time) {
    if (time <= 0ms || fade_ < tolerance) {
        stop();
    } else {
        // The slope starts at the present level: from 0.5, a fade of 250 ms falls by 0.002 per
        // millisecond and reaches 0 on time.
        fadePerMilli_ = -fade_ / time.count();
    }
}

void AudioChannel::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioChannel::setPitch(float pitch) {
    pitch_ = std::clamp(pitch, lowestPitch, highestPitch);
}

void AudioChannel::advance(Millis time) {
    if (!isBusy()) return;
    fade_ = std::min(fade_ + fadePerMilli_ * time.count(), 1.0);
    if (state_ == State::playing) played_ += time * pitch_;

    if (fade_ < tolerance) {
        stop();
    } else if (!loops_ && played_ / clip_->length() > 1 - tolerance) {
        state_ = State::ended;
        clip_.reset();
    }
}

}  // namespace crag
