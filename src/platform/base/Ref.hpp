#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace crag {

/// Refers to something that can be removed at any moment, and reads as empty from then on.
///
/// It never dangles. What was removed gives up all that it held, but stays as an inert shell for as long as it is
/// referred to, so a late call through a Ref does nothing. Only using a Ref that was never set is a mistake.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : target_(target.shared_from_this(), &target) {}

    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : target_(other.target_) {}

    explicit operator bool() const { return target_ && !target_->isRemoved(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!target_) throw std::logic_error("a Ref was used before it was set");
        return *target_;
    }

    /// Removes the target, if there is one.
    void remove() const {
        if (target_) target_->remove();
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return target_ == other.target_;
    }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<T> target_;
};

}  // namespace crag
