#pragma once

#include <set>

#include "level/LevelObject.hpp"
#include "level/hud/Countdown.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {

/// The ring within which the player taps the spot that a vortex takes the vehicle to, against a countdown.
class SelectionRing final : public LevelObject {
public:
    struct Outcomes {
        Action picked;                     ///< The moment that a free spot is tapped.
        std::function<void(Vec2)> chosen;  ///< Once the ring has closed after that.
        Action expired;                    ///< Once it has closed without.
    };

    /// It goes with `owner` at the latest.
    SelectionRing(Level& level, Scope& owner, Vec2 center, int seconds, Outcomes outcomes);

private:
    void open(int seconds);
    void hear(const Touch& touch);
    void choose(Vec2 spot);
    bool vehicleFitsAt(Vec2 spot);
    void close(Action then);
    Color fill() const;

    Ref<Circle> ring_;
    Outcomes outcomes_;
    Countdown countdown_{scope(), Badge::vortex, [this] { close(outcomes_.expired); }};
    Handle listening_;
    std::set<int> stillFingers_;  ///< Down on the ring, and not dragged so far.
};

}  // namespace crag
