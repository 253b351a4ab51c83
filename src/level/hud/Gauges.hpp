#pragma once

#include "level/Level.hpp"

namespace crag {

/// The speedometer and the fuel gauge. On a timed level the gauge is a real tank, which drains while a drive button is
/// held and ends the run when it is empty.
class Gauges final : public Group {
public:
    Gauges(Stage& stage, Level& level);

private:
    void flyCanFrom(Vec2 position);
    void receiveCan();
    void drive(Phase phase);
    void drain();

    Level& level_;
    Ref<Group> fuelGauge_;
    Ref<Node> fuelNeedle_;
    Vec2 canTarget_;
    float fuel_;  ///< In degrees of the needle.
    Handle draining_;
};

}  // namespace crag
