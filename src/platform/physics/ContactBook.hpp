#pragma once

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "platform/physics/Body.hpp"

namespace crag {

/// Turns Box2D's contacts between convex pieces into contacts between elements, and keeps them until they may be heard.
class ContactBook final : public b2ContactListener {
public:
    /// Call after each step: ends the contacts whose last pieces have parted in it.
    void settle();

    /// Delivers what is waiting now, oldest first, for as long as `running` holds.
    void deliver(const bool& running);

private:
    using Element = std::pair<b2Body*, int>;
    using Pair = std::pair<Element, Element>;

    struct Meeting {
        Pair elements;  ///< In the order in which they hear of it.
        int touchingPieces = 0;
    };

    struct Notice {
        Ref<Node> hearer;
        Contact contact;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    static Pair elementsOf(b2Contact& contact);
    static Pair keyOf(const Pair& elements) { return std::minmax(elements.first, elements.second); }
    void announce(const Pair& elements, bool began);

    std::map<Pair, Meeting> meetings_;  ///< Ordered by address, so only ever looked up.
    std::vector<Pair> parting_;
    std::deque<Notice> notices_;
};

}  // namespace crag
