#pragma once

#include "builders/weapons/harpoon/Chain.hpp"
#include "level/LevelEvents.hpp"

namespace crag {

/// The player's hands on the chain while the vehicle hangs on it: the rope buttons climb and extend a link at a time,
/// and the drive buttons swing. It lets the vehicle go when its owner closes.
class Winch {
public:
    Winch(Level& level, Scope& owner, Chain& chain);

private:
    void press(Control button, Phase phase);
    void wind();
    void reelIn();
    void letOut();
    void runTether(float from, float to, Millis time, Scope::Action then);
    void swing(Phase phase, float side) const;

    Level& level_;
    Scope scope_;
    Chain& chain_;
    std::optional<Control> held_;
    bool winding_ = false;
};

}  // namespace crag
