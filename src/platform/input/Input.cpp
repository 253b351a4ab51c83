/*
 * Queues touches, keys and wheel turns as closures, and hands them out in order when deliver is
 * called. A touch goes to the node that holds the finger's focus, or else to the nodes under it
 * until one accepts it, and last to the stage's own signal. A touch that ends without straying
 * also becomes a tap. fingers_ and heldKeys_ keep what is down between deliveries.
 */
#include "platform/input/Input.hpp"

#include <utility>

#include "platform/display/Stage.hpp"

namespace crag {
namespace {

constexpr float tapSlack = 20;
constexpr float doubleTapSlack = 50;
constexpr Millis doubleTapTime = 400ms;

}  // namespace

void Input::touch(int finger, Phase phase, Vec2 position) {
    pending_.emplace_back([=, this] { deliverTouch(finger, phase, position); });
}

void Input::key(Key key, bool down) {
    pending_.emplace_back([=, this] { deliverKey({key, down}); });
}

void Input::wheel(Wheel wheel) {
    pending_.emplace_back([=, this] {
        if (!blocked_) wheeled.emit(wheel);
    });
}

void Input::releaseAll() {
    pending_.emplace_back([this] {
        // Both loops walk over copies, because delivering a cancelled touch or a released key
        // erases its entry.
        for (const auto& [id, finger] : std::map(fingers_)) deliverTouch(id, Phase::cancelled, finger.position);
        for (const Key key : std::set(heldKeys_)) deliverKey({key, false});
    });
}

void Input::deliver() {
    // The queue is emptied first, so input that a handler adds waits for the next deliver and does
    // not disturb this loop.
    for (const auto& delivery : std::exchange(pending_, {})) delivery();
}

void Input::setFocus(int finger, Ref<Node> node) {
    if (const auto held = fingers_.find(finger); held != fingers_.end()) held->second.focus = std::move(node);
}

const Node* Input::focus(int finger) const {
    const auto held = fingers_.find(finger);
    return held != fingers_.end() && held->second.focus ? &*held->second.focus : nullptr;
}

template <class Payload>
void Input::offer(const Payload& payload, Signal<Payload> Node::*nodeSignal, Signal<Payload>& stageSignal) {
    if (blocked_) return;
    std::vector<Ref<Node>> hits;
    stage_.root().collectHits(payload.position, true, hits);
    for (const Ref<Node>& hit : hits) {
        if (((*hit).*nodeSignal).emit(payload)) return;
    }
    stageSignal.emit(payload);
}

void Input::deliverTouch(int id, Phase phase, Vec2 position) {
    if (phase == Phase::began) {
        deliverTouch(id, Phase::cancelled, position);  // In case the end of this finger's last touch was lost.
        fingers_[id] = {.start = position, .tapping = !blocked_};
    }
    const auto held = fingers_.find(id);
    if (held == fingers_.end()) return;

    Finger& finger = held->second;
    finger.position = position;
    // Once false it stays false: a finger that strays 30 from its start and comes back makes no
    // tap.
    finger.tapping &= (position - finger.start).length() <= tapSlack;
    const Touch touch{id, phase, position, finger.start, stage_.loop.now()};
    // A focused node gets the touch wherever the finger is, even while input is blocked. It is
    // copied because a handler may call setFocus.
    if (const Ref<Node> focus = finger.focus) {
        focus->touched.emit(touch);
    } else {
        offer(touch, &Node::touched, touched);
    }

    if (!touch.isOver()) return;
    const bool isTap = phase == Phase::ended && finger.tapping;
    // The finger is forgotten before its tap is delivered, so handlers of the tap find no focus
    // for it.
    fingers_.erase(held);
    if (isTap) deliverTap(position);
}

void Input::deliverTap(Vec2 position) {
    const Millis now = stage_.loop.now();
    // The count of 1 keeps a third quick tap from being a second again: taps at 0, 300 and 600 ms
    // count 1, 2, 1.
    const bool second = lastTap_ && lastTap_->tap.count == 1 && now - lastTap_->time <= doubleTapTime &&
                        (position - lastTap_->tap.position).length() <= doubleTapSlack;
    const Tap tap{position, second ? 2 : 1};
    lastTap_ = {tap, now};
    offer(tap, &Node::tapped, tapped);
}

void Input::deliverKey(KeyChange change) {
    if (blocked_ && change.key == Key::back) {
        // Forgetting the key here means that its release after the block ends reports nothing, and
        // its next press counts as new.
        heldKeys_.erase(Key::back);
        return;
    }
    // Only real changes pass: a repeated press, or the release of a key that is not held, is
    // dropped.
    const bool changed = change.down ? heldKeys_.insert(change.key).second : heldKeys_.erase(change.key) > 0;
    if (changed && !keyIntercepted.emit(change)) keyChanged.emit(change);
}

}  // namespace crag
