#pragma once

#include <array>

#include "level/LevelObject.hpp"

namespace crag {

inline std::string_view vehicleSheetName(const Level& level) {
    return level.isDesert() ? "humvee" : "cart";
}

/// The vehicle's three pictures and their bodies: a cart on two sprung wheels.
class Chassis {
public:
    /// Of the rear and the front wheel, from the middle of the cart.
    static constexpr std::array<Vec2, 2> restOffsets{{{-30, 42}, {35, 42}}};

    /// It starts with sensors only, which keep design pieces off it.
    Chassis(Level& level, Group& group, Vec2 center);

    float scale() const { return cart->scale().x; }

    /// Where a wheel belongs, from the middle of the cart as it is turned now.
    Vec2 wheelOffset(std::size_t wheel, float scale) const;

    /// Makes the bodies at the present scale. They roll on at the velocity that the cart had when they were removed.
    void addPhysics();
    void removePhysics();

    void lock();
    void unlock();

    void kick(Vec2 impulse);

    /// Whether the wheels are pressed up into the cart.
    bool isCompressed() const;

    /// Mud makes it a step dirtier, and water a step cleaner.
    void soil(Terrain terrain);

    const Ref<Sprite> cart;
    const std::array<Ref<Sprite>, 2> wheels;

private:
    std::array<Ref<Sprite>, 3> parts() const { return {cart, wheels[0], wheels[1]}; }
    BodyDef cartBody() const;

    Level& level_;
    Vec2 savedVelocity_;
    Handle lockChange_;
};

}  // namespace crag
