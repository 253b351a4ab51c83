/*
 * Turns elapsed time into a frame number and shows that frame of the sheet. While playing, the
 * loop calls advance, which adds to elapsed_, wraps it if the sequence loops, and signals a change
 * of frame. setFrame works the other way and derives elapsed_ from the frame, so that play goes on
 * from there.
 */
#include "platform/display/Sprite.hpp"

namespace crag {

Sprite::Sprite(Stage& stage, const Sheet& sheet, Sequence sequence)
    : Image(stage, sheet.frame(sequence.first)), sheet_(sheet), sequence_(sequence) {}

void Sprite::setSequence(Sequence sequence) {
    pause();
    sequence_ = sequence;
    setFrame(1);
}

void Sprite::play() {
    if (playing_ || sequence_.time <= 0ms) return;
    if (elapsed_ >= sequence_.time) setFrame(1);
    playing_ = scope().listen(scope().loop().animated, [this] { advance(); });
}

void Sprite::pause() {
    playing_.cancel();
}

void Sprite::setFrame(int frame) {
    show(std::clamp(frame, 1, length()));
    // Frame 3 of 4 in 800 ms starts at 400 ms.
    elapsed_ = sequence_.time * (frame_ - 1) / length();
}

void Sprite::show(int frame) {
    frame_ = frame;
    const int direction = sequence_.last < sequence_.first ? -1 : 1;
    setPicture(sheet_.frame(sequence_.first + direction * (frame - 1)));
}

void Sprite::advance() {
    elapsed_ += frameTime * speed_;
    if (sequence_.loops) elapsed_ = Millis{std::fmod(elapsed_.count(), sequence_.time.count())};

    const int due = std::min(length(), 1 + static_cast<int>(elapsed_ / sequence_.time * length()));
    if (due != frame_) {
        show(due);
        advanced.emit(due);
    }
    // A handler of advanced may have paused the sprite, and then ended is not emitted. The pause
    // comes before the signal so that a handler of ended can call play again.
    if (playing_ && elapsed_ >= sequence_.time) {
        pause();
        ended.emit();
    }
}

}  // namespace crag
