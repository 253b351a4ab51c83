#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/Loop.hpp"

namespace crag {

class Node;
struct Tween;

/// Owns listeners, timers and tweens, and ends them when it is closed or destroyed. A closed scope starts nothing.
///
/// A scope also serves as a tag: give the timers and tweens that pause or stop together a scope of their own.
class Scope {
public:
    using Action = std::function<void()>;

    explicit Scope(Loop& loop) : loop_(loop) {}

    /// A scope that closes with `outer` at the latest. It pauses and cancels on its own.
    explicit Scope(Scope& outer);

    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    template <class Payload, class Listener>
    Handle listen(Signal<Payload>& signal, Listener listener) {
        return connect(signal, Signal<Payload>::adapt(std::move(listener)));
    }

    /// Subscribes to an event of the bus.
    template <class Event, class Listener>
    Handle on(Listener listener) {
        return subscribe(typeid(Event), Signal<Event>::adapt(std::move(listener)));
    }

    template <class Event>
    void post(const Event& event) const {
        loop_.post(event);
    }

    Handle everyFrame(Action action);

    /// No timer fires in the frame that made it, so there is always a physics step in between.
    Handle after(Millis delay, Action action);
    Handle nextFrame(Action action) { return after(0ms, std::move(action)); }
    Handle every(Millis period, Action action);

    /// The action is given the number of the call, from 1 to `count`.
    Handle repeat(Millis period, int count, std::function<void(int)> action);

    /// Stops without calling `then` when the node is removed.
    Handle tween(Node& node, const Tween& tween, Action then = {});

    /// A tween of anything: `step` is given the progress, up to 1.
    Handle animate(Millis time, std::function<void(float)> step, Action then = {});

    /// These two act on the timers and tweens that exist now; one that is started later runs.
    void pause();
    void resume();

    /// Ends every listener, timer and tween. The scope can be used again.
    void cancel();

    /// Ends them for good, closes the inner scopes and runs the `onClose` actions, the latest first.
    void close();
    void onClose(Action action);

    /// Makes `outer` the scope with which this one closes, in place of any other.
    void closeWith(Scope& outer);
    bool isOpen() const { return open_; }

    Loop& loop() const { return loop_; }

private:
    Handle connect(SignalBase& signal, SignalBase::Callback callback);
    Handle subscribe(std::type_index event, SignalBase::Callback callback);
    Handle start(Loop::Queue& queue, std::shared_ptr<TimedTask> task);
    Handle keep(const std::shared_ptr<Task>& task);
    void leaveOuter();

    Loop& loop_;
    Scope* outer_ = nullptr;
    std::vector<Scope*> inner_;
    std::vector<Handle> tasks_;
    std::vector<Action> onClose_;
    bool open_ = true;
};

}  // namespace crag
