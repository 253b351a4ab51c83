/*
 * Starts listeners, timers and tweens and keeps a weak handle to each, so a scope can end them
 * together while the loop or the signal owns them. `start` and `connect` turn everything down once
 * the scope is closed, and `keep` records the rest. Scopes point at each other both ways by raw
 * pointer, so `closeWith` and `leaveOuter` must change both ends together.
 */
#include "platform/loop/Scope.hpp"

#include <ranges>
#include <utility>

#include "platform/loop/TimedTask.hpp"

namespace crag {

Scope::Scope(Scope& outer) : loop_(outer.loop_) {
    closeWith(outer);
}

Scope::~Scope() {
    // What these would reach may be half destroyed already.
    onClose_.clear();
    close();
}

Handle Scope::everyFrame(Action action) {
    return listen(loop_.everyFrame_, std::move(action));
}

Handle Scope::after(Millis delay, Action action) {
    return repeat(delay, 1, [action = std::move(action)](int) { action(); });
}

Handle Scope::every(Millis period, Action action) {
    auto call = [action = std::move(action)](int) { action(); };
    // Goes round `repeat`, which turns down a count of 0, the very value of `Timer::endless`.
    return start(loop_.timers_, std::make_shared<Timer>(loop_.frame(), period, Timer::endless, std::move(call)));
}

Handle Scope::repeat(Millis period, int count, std::function<void(int)> action) {
    if (count <= 0) return {};
    return start(loop_.timers_, std::make_shared<Timer>(loop_.frame(), period, count, std::move(action)));
}

Handle Scope::animate(Millis time, std::function<void(float)> step, Action then) {
    auto report = [step = std::move(step)](float progress) {
        step(progress);
        return true;
    };
    return start(loop_.tweens_, std::make_shared<Animation>(loop_.frame(), 0ms, time, report, std::move(then)));
}

void Scope::pause() {
    for (const Handle& task : tasks_) task.pause();
}

void Scope::resume() {
    for (const Handle& task : tasks_) task.resume();
}

void Scope::cancel() {
    // The list is emptied first, since releasing a callback destroys its captures, and those may
    // reach back into this scope.
    for (const Handle& task : std::exchange(tasks_, {})) task.cancel();
}

// Clearing `open_` first makes a nested call return at once and keeps the actions below from
// starting anything here. The loop ends because an inner scope takes itself out of `inner_`
// through `leaveOuter`.
void Scope::close() {
    if (!std::exchange(open_, false)) return;
    leaveOuter();
    cancel();
    while (!inner_.empty()) inner_.back()->close();
    const auto actions = std::exchange(onClose_, {});
    for (const Action& action : actions | std::views::reverse) action();
}

void Scope::onClose(Action action) {
    if (open_) {
        onClose_.push_back(std::move(action));
    } else {
        action();
    }
}

void Scope::closeWith(Scope& outer) {
    // A closed outer scope closes this one at once, and the next line then keeps it out of the
    // tree.
    if (!outer.open_) close();
    if (!open_) return;
    leaveOuter();
    outer_ = &outer;
    outer.inner_.push_back(this);
}

void Scope::leaveOuter() {
    if (outer_) std::erase(std::exchange(outer_, nullptr)->inner_, this);
}

Handle Scope::connect(SignalBase& signal, SignalBase::Callback callback) {
    if (!open_) return {};
    const auto listener = signal.connect(std::move(callback));
    loop_.countListener(listener);
    return keep(listener);
}

Handle Scope::subscribe(std::type_index event, SignalBase::Callback callback) {
    // An event reaches every subscriber: none can consume it.
    return connect(loop_.channel(event), [callback = std::move(callback)](const void* payload) {
        callback(payload);
        return false;
    });
}

Handle Scope::start(Loop::Queue& queue, std::shared_ptr<TimedTask> task) {
    return open_ ? keep(queue.emplace_back(std::move(task))) : Handle{};
}

Handle Scope::keep(const std::shared_ptr<Task>& task) {
    if (tasks_.size() == tasks_.capacity()) std::erase_if(tasks_, [](const Handle& old) { return !old; });
    return tasks_.emplace_back(task);
}

}  // namespace crag
