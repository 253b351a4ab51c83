// What listeners, timers and tweens have in common: they can be paused and cancelled, even from inside their own call.
#pragma once

#include <memory>

namespace crag {

class Task {
public:
    virtual ~Task() = default;

    bool isDone() const { return done_; }
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    void cancel() {
        done_ = true;
        if (calls_ == 0) release();
    }

protected:
    /// Marks a call into the task's callbacks, which must stay in memory until it returns.
    class Calling {
    public:
        explicit Calling(Task& task) : task_(task) { ++task_.calls_; }
        ~Calling() {
            if (--task_.calls_ == 0 && task_.done_) task_.release();
        }

    private:
        Task& task_;
    };

    /// Lets go of the callbacks, and so of all that they captured.
    virtual void release() = 0;

private:
    int calls_ = 0;
    bool done_ = false;
    bool paused_ = false;
};

/// Names one task. It is true while the task lives; dropping it changes nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    explicit operator bool() const {
        const auto task = task_.lock();
        return task && !task->isDone();
    }

    void cancel() const {
        if (const auto task = task_.lock()) task->cancel();
    }
    void pause() const { setPaused(true); }
    void resume() const { setPaused(false); }

private:
    void setPaused(bool paused) const {
        if (const auto task = task_.lock()) task->setPaused(paused);
    }

    std::weak_ptr<Task> task_;
};

}  // namespace crag
