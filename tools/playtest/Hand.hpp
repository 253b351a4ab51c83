#pragma once

#include "level/Level.hpp"

namespace crag {

/// Fingers on a level's screen. Their touches arrive at once, so a gesture takes the same game time on every screen.
class Hand {
public:
    explicit Hand(Level& level) : level_(level), stage_(level.game.engine.stage) {}

    /// Puts the first finger on a part of the node that nothing covers, and returns that point of the screen.
    Vec2 press(const Node& node);
    void slideTo(Vec2 point) { touch(firstFinger, Phase::moved, point); }
    void liftAt(Vec2 point) { touch(firstFinger, Phase::ended, point); }
    void tap(const Node& node) { liftAt(press(node)); }

    /// Pans with the second finger until the point is as near to the middle of the screen as the camera allows.
    void reveal(Vec2 worldPoint);

    /// Drags over the bare course with the second finger.
    void swipe(Vec2 by);

private:
    static constexpr int firstFinger = 100;  ///< Out of the way of a script's own.
    static constexpr int secondFinger = 101;

    /// Null where a touch goes through to the camera.
    const Node* receiverAt(Vec2 point) const;
    Vec2 pointFor(const Node* receiver, const Transform& toScreen, Rect area) const;
    void touch(int finger, Phase phase, Vec2 point);

    Level& level_;
    Stage& stage_;
};

}  // namespace crag
