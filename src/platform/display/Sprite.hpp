#pragma once

#include "platform/display/Image.hpp"

namespace crag {

/// The frames `first` to `last` of a sheet, in `time`. They run backward when `last` is the smaller.
struct Sequence {
    int first = 1;
    int last = 1;
    Millis time{};
    bool loops = true;
};

/// Plays a sequence of a sheet's frames. It starts paused, on the first.
class Sprite final : public Image {
public:
    /// The sheet must outlive the sprite.
    Sprite(Stage& stage, const Sheet& sheet, Sequence sequence);

    /// Pauses on the sequence's first frame.
    void setSequence(Sequence sequence);

    /// Goes on from the frame shown; a sequence that has ended starts again.
    void play();
    void pause();
    bool isPlaying() const { return bool(playing_); }
    void setSpeed(float factor) { speed_ = factor; }

    /// Counted from 1 within the sequence.
    int frame() const { return frame_; }
    void setFrame(int frame);

    /// Carries the frame that is shown now.
    Signal<int> advanced;
    Signal<> ended;

private:
    void advance();
    void show(int frame);
    int length() const { return std::abs(sequence_.last - sequence_.first) + 1; }

    const Sheet& sheet_;
    Sequence sequence_;
    Handle playing_;
    Millis elapsed_{};
    float speed_ = 1;
    int frame_ = 1;
};

}  // namespace crag
