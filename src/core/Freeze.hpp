// Holds a single body still, and later gives it back its motion.
#pragma once

#include <optional>

#include "platform/physics/Body.hpp"

namespace crag::freeze {

struct Release {
    float scaleAmount = 1;             ///< Multiplies the velocity; the spin gets half of it.
    std::optional<BodyType> bodyType;  ///< In place of the one that the body had.
};

/// Does nothing to a node without a body, or to one that is frozen already.
void pause(Node& node);

/// Does nothing unless the node's present body is frozen.
void resume(Node& node, const Release& release = {});

/// From now on the body is frozen whenever the world freezes, and resumes with it.
void withWorld(Node& node);

}  // namespace crag::freeze
