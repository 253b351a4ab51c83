#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/loop/Task.hpp"

namespace crag {

/// The part of a Signal that does not depend on what it carries.
class SignalBase {
public:
    /// Takes the payload's address, and says whether it consumed it.
    using Callback = std::function<bool(const void*)>;

    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase() { clear(); }

    std::shared_ptr<Task> connect(Callback callback);
    bool hasListeners() const;
    void clear();

    /// Calls those who listened when it began, in their order, until one consumes the payload. Calls may nest.
    bool deliver(const void* payload);

private:
    class Listener;

    std::vector<std::shared_ptr<Listener>> listeners_;
};

struct Nothing {};

/// Something that can be listened to, through a Scope.
template <class Payload = Nothing>
class Signal : public SignalBase {
public:
    /// True when a listener consumed the payload.
    bool emit(const Payload& payload = {}) { return deliver(&payload); }

    /// A listener may leave the payload out of its parameters. It consumes the payload by returning true.
    template <class Listener>
    static Callback adapt(Listener listener) {
        return [listener = std::move(listener)](const void* payload) mutable {
            const auto call = [&] {
                if constexpr (std::is_invocable_v<Listener&, const Payload&>) {
                    return listener(*static_cast<const Payload*>(payload));
                } else {
                    return listener();
                }
            };
            if constexpr (std::is_same_v<decltype(call()), bool>) {
                return call();
            } else {
                call();
                return false;
            }
        };
    }
};

}  // namespace crag
