/*
 * Scales, shifts and mirrors outlines corner by corner; each step takes an outline and returns the
 * changed one, so steps can be chained.
 */
#include "platform/physics/ModifyPhysics.hpp"

namespace crag {

Outline scaleBody(Outline outline, Vec2 factor) {
    for (Vec2& corner : outline) corner = corner * factor;
    return outline;
}

Outline moveOutLine(Outline outline, Vec2 offset) {
    for (Vec2& corner : outline) corner += offset;
    return outline;
}

Outline flipBody(Outline outline) {
    std::ranges::reverse(outline);
    return scaleBody(std::move(outline), {-1, 1});
}

}  // namespace crag
