#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/display/Node.hpp"
#include "platform/input/Events.hpp"

namespace crag {

/// Takes fingers and keys from a window or a script, and delivers them at the start of the next frame. A touch goes to
/// the node that has its focus; else front to back through what lies under it, until one consumes it; else to
/// `touched`.
class Input {
public:
    explicit Input(Stage& stage) : stage_(stage) {}

    void touch(int finger, Phase phase, Vec2 position);
    void key(Key key, bool down);
    void wheel(Wheel wheel);

    /// Cancels every held finger and releases every held key.
    void releaseAll();

    void deliver();

    /// While it is blocked, the back key is ignored, and no touch or tap is delivered but to a node that has the focus.
    void setBlocked(bool blocked) { blocked_ = blocked; }

    void setFocus(int finger, Ref<Node> node);
    const Node* focus(int finger) const;

    Signal<Touch> touched;
    Signal<Tap> tapped;
    Signal<Wheel> wheeled;
    Signal<KeyChange> keyChanged;

    /// Hears a key before `keyChanged` does, for a panel that covers the whole game.
    Signal<KeyChange> keyIntercepted;

private:
    struct Finger {
        Vec2 start;
        Vec2 position;
        Ref<Node> focus;
        bool tapping = true;
    };

    struct PastTap {
        Tap tap;
        Millis time;
    };

    void deliverTouch(int id, Phase phase, Vec2 position);
    void deliverTap(Vec2 position);
    void deliverKey(KeyChange change);

    template <class Payload>
    void offer(const Payload& payload, Signal<Payload> Node::*nodeSignal, Signal<Payload>& stageSignal);

    Stage& stage_;
    std::vector<std::function<void()>> pending_;
    std::map<int, Finger> fingers_;
    std::set<Key> heldKeys_;
    std::optional<PastTap> lastTap_;
    bool blocked_ = false;
};

}  // namespace crag
