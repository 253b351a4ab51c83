#pragma once

#include "platform/display/Group.hpp"

namespace crag {

class Level;

/// The drive buttons, and the rope buttons that join them while the vehicle hangs on a harpoon. None acts by itself:
/// each publishes its touches. They go when the `controls` layer is emptied.
class Controls {
public:
    explicit Controls(Level& level) : level_(level) {}

    void create();
    void ropeExtras();
    void removeRopeExtras() { ropeButtons_.remove(); }

private:
    Level& level_;
    Ref<Group> ropeButtons_;
};

}  // namespace crag
