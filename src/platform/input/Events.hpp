// What the player does, in content coordinates. The mouse is a finger.
#pragma once

#include "platform/base/Geometry.hpp"
#include "platform/base/Time.hpp"

namespace crag {

enum class Phase { began, moved, ended, cancelled };

struct Touch {
    int finger = 0;
    Phase phase = Phase::began;
    Vec2 position;
    Vec2 start;
    Millis time{};

    bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

/// A touch that ended near its start. `count` is 2 soon after another tap at the same place.
struct Tap {
    Vec2 position;
    int count = 1;
};

/// `notches` is positive when the wheel turns away from the player.
struct Wheel {
    Vec2 position;
    float notches = 0;
};

enum class Key { left, right, a, d, back, volumeUp, volumeDown };

struct KeyChange {
    Key key = Key::left;
    bool down = false;
};

}  // namespace crag
