/*
 * Calls listeners in the order in which they connected until one returns true, and leaves
 * cancelled ones in the list until the next `connect` sweeps them out.
 */
#include "platform/loop/Signal.hpp"

#include <utility>

namespace crag {

class SignalBase::Listener final : public Task {
public:
    explicit Listener(Callback callback) : callback_(std::move(callback)) {}

    bool hear(const void* payload) {
        // A listener cancelled earlier in this delivery is still in the copied audience, so it is
        // skipped here. A paused one still hears.
        if (isDone()) return false;
        // Holds back `release`, so that a callback which cancels its own listener is not destroyed
        // while it runs.
        const Calling calling(*this);
        return callback_(payload);
    }

private:
    void release() override { std::exchange(callback_, {}); }

    Callback callback_;
};

std::shared_ptr<Task> SignalBase::connect(Callback callback) {
    std::erase_if(listeners_, [](const auto& listener) { return listener->isDone(); });
    return listeners_.emplace_back(std::make_shared<Listener>(std::move(callback)));
}

bool SignalBase::hasListeners() const {
    return std::ranges::any_of(listeners_, [](const auto& listener) { return !listener->isDone(); });
}

void SignalBase::clear() {
    for (const auto& listener : std::exchange(listeners_, {})) listener->cancel();
}

bool SignalBase::deliver(const void* payload) {
    // A copy, since a listener may add others, or destroy the signal itself.
    const auto audience = listeners_;
    return std::ranges::any_of(audience, [&](const auto& listener) { return listener->hear(payload); });
}

}  // namespace crag
