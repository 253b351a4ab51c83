// The two kinds of task that run by the game clock.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/base/Time.hpp"
#include "platform/loop/Task.hpp"

namespace crag {

class TimedTask : public Task {
public:
    explicit TimedTask(std::int64_t frame) : firstFrame_(frame + 1) {}

    /// Lets a frame pass, unless it is the one that made the task.
    void advance(std::int64_t frame) {
        if (frame < firstFrame_ || isDone() || isPaused()) return;
        const Calling calling(*this);
        tick();
    }

protected:
    /// Sixty frames must add up to a second, whatever the rounding.
    static constexpr Millis tolerance{1e-6};

    virtual void tick() = 0;

private:
    std::int64_t firstFrame_;
};

/// Fires at most once a frame, and does not drift.
class Timer final : public TimedTask {
public:
    static constexpr int endless = 0;

    Timer(std::int64_t frame, Millis period, int count, std::function<void(int)> callback)
        : TimedTask(frame), period_(period), left_(period), count_(count), callback_(std::move(callback)) {}

private:
    void tick() override {
        left_ -= frameTime;
        if (left_ > tolerance) return;
        left_ += period_;
        if (++fired_ == count_) cancel();
        callback_(fired_);
    }

    void release() override { std::exchange(callback_, {}); }

    Millis period_;
    Millis left_;
    int count_;
    int fired_ = 0;
    std::function<void(int)> callback_;
};

/// Reports its progress, up to 1, on every frame after its delay. The report answers whether to go on.
class Animation final : public TimedTask {
public:
    Animation(std::int64_t frame, Millis delay, Millis time, std::function<bool(float)> report,
              std::function<void()> then)
        : TimedTask(frame), elapsed_(-delay), time_(time), report_(std::move(report)), then_(std::move(then)) {}

private:
    void tick() override {
        elapsed_ += frameTime;
        if (elapsed_ < -tolerance) return;
        const bool last = elapsed_ >= time_ - tolerance;
        const bool goesOn = report_(last ? 1 : static_cast<float>(elapsed_ / time_)) && !isDone();
        if (last || !goesOn) cancel();
        if (last && goesOn && then_) then_();
    }

    void release() override {
        std::exchange(report_, {});
        std::exchange(then_, {});
    }

    Millis elapsed_;
    Millis time_;
    std::function<bool(float)> report_;
    std::function<void()> then_;
};

}  // namespace crag
