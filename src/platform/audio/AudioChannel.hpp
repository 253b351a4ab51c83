#pragma once

#include <memory>

#include "platform/base/Time.hpp"

namespace crag {

class Clip;
using ClipPointer = std::shared_ptr<const Clip>;

struct Playback {
    bool loop = false;
    Millis fadeIn{};
};

/// What one channel plays, and how loud.
class AudioChannel {
public:
    enum class State { stopped, playing, paused, ended };

    /// Takes the place of whatever it played. The volume stays, and the pitch returns to 1.
    void play(ClipPointer clip, Playback playback = {});
    void stop();
    void pause();
    void resume();

    /// Stops when the fade is over, paused or not.
    void fadeOut(Millis time);

    /// Held between 0 and 1.
    void setVolume(float volume);
    void setPitch(float pitch);

    State state() const { return state_; }
    bool isBusy() const { return state_ == State::playing || state_ == State::paused; }
    const ClipPointer& clip() const { return clip_; }
    bool loops() const { return loops_; }
    float volume() const { return volume_; }
    float pitch() const { return pitch_; }

    /// The volume as the fades leave it.
    float gain() const { return volume_ * static_cast<float>(fade_); }

    /// Counts the calls of `play`, and so tells one sound from the next.
    int take() const { return take_; }

    void advance(Millis time);

private:
    ClipPointer clip_;
    State state_ = State::stopped;
    bool loops_ = false;
    int take_ = 0;
    Millis played_{};
    float volume_ = 1;
    float pitch_ = 1;
    double fade_ = 1;
    double fadePerMilli_ = 0;
};

}  // namespace crag
