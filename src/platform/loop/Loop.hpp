#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/base/Time.hpp"
#include "platform/loop/Signal.hpp"

namespace crag {

class TimedTask;

/// The game clock and all that runs by it: the event bus, timers, animations and per-frame listeners. They are started
/// through a Scope, which ends them too.
class Loop {
public:
    struct Counts {
        int timers = 0;
        int tweens = 0;
        int listeners = 0;
    };

    std::int64_t frame() const { return frame_; }
    Millis now() const { return frameTime * static_cast<double>(frame_); }
    Counts live() const;

    /// Delivers the event, any struct, to all its subscribers before it returns.
    template <class Event>
    void post(const Event& event) {
        channel(typeid(Event)).deliver(&event);
    }

    /// Keeps something that may still be in use further up the stack until the frame ends.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }

    /// @name The steps of a frame, in their order.
    ///@{
    void beginFrame();
    void runTimers();
    void runAnimations();
    void runFrameListeners() { everyFrame_.emit(); }
    void endFrame();
    ///@}

    /// Sent before a frame begins, for what comes from outside the game.
    Signal<> betweenFrames;

    /// Sent once a frame, after the tweens, for what animates itself.
    Signal<> animated;

private:
    friend class Scope;
    using Queue = std::vector<std::shared_ptr<TimedTask>>;

    SignalBase& channel(std::type_index event) { return channels_[event]; }
    void countListener(const std::shared_ptr<Task>& listener);
    void advance(Queue& queue);

    std::int64_t frame_ = 0;
    std::unordered_map<std::type_index, SignalBase> channels_;
    Signal<> everyFrame_;
    Queue timers_;
    Queue tweens_;
    std::vector<Handle> listeners_;
    std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace crag
