/*
 * Ticks the queued timers and tweens, sends the per-frame signals and lets go of what was retired.
 * `beginFrame` moves the counter that `advance` hands to the tasks, so it has to come before both
 * queues. Done tasks leave a queue only after it has been walked, which keeps the indices valid.
 */
#include "platform/loop/Loop.hpp"

#include <utility>

#include "platform/loop/TimedTask.hpp"

namespace crag {

Loop::Counts Loop::live() const {
    const auto running = [](const Queue& queue) {
        return static_cast<int>(std::ranges::count_if(queue, [](const auto& task) { return !task->isDone(); }));
    };
    const auto listening = std::ranges::count_if(listeners_, [](const Handle& listener) { return bool(listener); });
    return {running(timers_), running(tweens_), static_cast<int>(listening)};
}

void Loop::beginFrame() {
    // The counter still holds the old frame here: a timer made by a listener at frame 7 gets 8 as
    // its first frame, and so ticks in the frame now beginning.
    betweenFrames.emit();
    ++frame_;
}

void Loop::runTimers() {
    advance(timers_);
}

void Loop::runAnimations() {
    advance(tweens_);
    animated.emit();
}

void Loop::endFrame() {
    // Freeing one thing may retire another.
    while (!retired_.empty()) std::exchange(retired_, {});
}

void Loop::countListener(const std::shared_ptr<Task>& listener) {
    // Dead handles are swept only when the vector would have to grow, so the cost stays small.
    if (listeners_.size() == listeners_.capacity()) std::erase_if(listeners_, [](const Handle& old) { return !old; });
    listeners_.emplace_back(listener);
}

void Loop::advance(Queue& queue) {
    // By index, since a task may add others.
    for (std::size_t i = 0; i < queue.size(); ++i) queue[i]->advance(frame_);
    std::erase_if(queue, [](const auto& task) { return task->isDone(); });
}

}  // namespace crag
