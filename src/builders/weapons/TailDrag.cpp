/*
 * Turns the angle between a missile's nose and its path into a drag force that acts behind it.
 */
#include "builders/weapons/TailDrag.hpp"

#include "core/Misc.hpp"

namespace crag {

void applyTailDrag(Node& missile, Vec2 facing, float dragFactor) {
    constexpr float tailLength = 100;
    const Vec2 velocity = missile.body().velocity();
    // Ranges from 0, point first, to 1, tail first. Flying sideways gives 0.5, so the force is
    // then half the velocity times dragFactor.
    const float offCourse = std::abs(angleOf({}, facing, velocity)) / 180;
    missile.body().applyForce(-velocity * offCourse * dragFactor, missile.position() - facing * tailLength);
}

}  // namespace crag
