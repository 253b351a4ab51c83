#pragma once

#include "content/Art.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"

namespace crag {

inline constexpr float degreesPerCan = 60;

/// The needle of any gauge. Unturned it points left from its pivot, which is at the pose's position.
inline Ref<Image> addNeedle(Group& gauge, Art& art, Pose pose) {
    pose.anchor = {0.9f, 0.5f};
    return gauge.add<Image>(pose, art.frame("fuel", "gasGuageNeedle"));
}

}  // namespace crag
