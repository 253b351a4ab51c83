/*
 * Counts the touching pieces for each pair of elements, and queues a notice for both nodes when
 * the first piece touches and when the last has parted. Box2D reports touches in the middle of a
 * step, when the world must not be changed, so nodes hear nothing until `deliver`. `settle` has to
 * run between the step and the delivery, or endings would arrive late.
 */
#include "platform/physics/ContactBook.hpp"

#include <box2d/b2_contact.h>

#include "platform/display/Node.hpp"
#include "platform/physics/Fixtures.hpp"
#include "platform/physics/Seams.hpp"

namespace crag {

void ContactBook::settle() {
    for (const Pair& key : std::exchange(parting_, {})) {
        const auto found = meetings_.find(key);
        // If one piece parts and another touches in the same step, the count is back at 1 here and
        // no end is announced. A pair listed twice is not found the second time.
        if (found == meetings_.end() || found->second.touchingPieces > 0) continue;
        announce(found->second.elements, false);
        meetings_.erase(found);
    }
}

void ContactBook::deliver(const bool& running) {
    // The number is fixed at the start, so notices that listeners cause wait for the next call.
    // `running` is a reference, read again each time, so a listener can stop the rest, which stay
    // queued.
    for (std::size_t waiting = notices_.size(); waiting > 0 && running; --waiting) {
        const Notice notice = std::move(notices_.front());
        notices_.pop_front();
        if (notice.hearer) notice.hearer->contacted.emit(notice.contact);
    }
}

void ContactBook::BeginContact(b2Contact* contact) {
    const Pair elements = elementsOf(*contact);
    // The key is sorted, so A with B and B with A share one meeting, while the stored elements
    // keep the order of the first touch.
    const auto [place, isNew] = meetings_.try_emplace(keyOf(elements), Meeting{elements});
    ++place->second.touchingPieces;
    if (isNew) announce(elements, true);
}

void ContactBook::EndContact(b2Contact* contact) {
    const Pair key = keyOf(elementsOf(*contact));
    --meetings_.at(key).touchingPieces;
    parting_.push_back(key);
    // Within a step another piece may yet take over. Outside one, the body may be about to go.
    if (!contact->GetFixtureA()->GetBody()->GetWorld()->IsLocked()) settle();
}

void ContactBook::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Box2D enables the contact again at its next update, so this is decided anew each step. The
    // pieces still count as touching.
    if (isWheelOnBuriedCorner(*contact)) contact->SetEnabled(false);
}

ContactBook::Pair ContactBook::elementsOf(b2Contact& contact) {
    const auto element = [](b2Fixture& fixture) { return Element{fixture.GetBody(), elementOf(fixture)}; };
    return {element(*contact.GetFixtureA()), element(*contact.GetFixtureB())};
}

void ContactBook::announce(const Pair& elements, bool began) {
    const auto tell = [&](const Element& own, const Element& other) {
        Node& hearer = nodeOf(*own.first);
        // A removed node hears nothing, but the other one is still told about it.
        if (!hearer.isRemoved()) notices_.push_back({hearer, {began, nodeOf(*other.first), own.second}});
    };
    tell(elements.first, elements.second);
    tell(elements.second, elements.first);
}

}  // namespace crag
