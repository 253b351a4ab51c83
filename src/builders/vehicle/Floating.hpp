#pragma once

#include "builders/vehicle/Drive.hpp"
#include "level/hud/Countdown.hpp"

namespace crag {

/// The feather's effect and its countdown. A further feather makes it last longer.
class Floating {
public:
    Floating(Scope& owner, Sound& sound, Drive& drive);

    void addFeather();

private:
    void end();

    Scope scope_;
    Sound& sound_;
    Drive& drive_;
    Countdown countdown_{scope_, Badge::feather, [this] { end(); }};
    Channel breeze_;
};

}  // namespace crag
