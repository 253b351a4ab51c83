// How a service answers: later, between two frames, and never inside the call that asked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/Scope.hpp"

namespace crag {

/// `value` means something only when there is no error.
template <class Value = Nothing>
struct Result {
    Value value{};
    std::optional<std::string> error;  ///< Worded for the player.
};

template <class Value = Nothing>
using Answer = std::function<void(const Result<Value>&)>;

/// Holds a provider's answers until the frame is over. Those that it still holds when it is destroyed are dropped.
class Outbox {
public:
    explicit Outbox(Loop& loop);

    void send(Scope::Action delivery) { pending_.push_back(std::move(delivery)); }

    template <class Report>
    void send(std::function<void(const Report&)> listener, const std::type_identity_t<Report>& report) {
        if (listener) send([listener = std::move(listener), report] { listener(report); });
    }

private:
    std::vector<Scope::Action> pending_;
    Scope scope_;
};

}  // namespace crag
