/*
 * Combines curves into closures that hold copies of their inputs, so a result may outlive them.
 */
#include "bake/sound/kit/Curve.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace crag::bake::sound {

Curve operator*(const Curve& a, const Curve& b) {
    return Curve([=](Seconds time) { return a(time) * b(time); });
}

Curve glide(double from, double to, Seconds duration) {
    // From 800 to 200 over a second passes 400 halfway. `from` must not be zero, since it divides.
    return Curve([=](Seconds time) { return from * std::pow(to / from, std::min(time / duration, 1.0)); });
}

Curve wobble(double hertz, const Curve& depth) {
    return Curve([=](Seconds time) { return 1 + depth(time) * std::sin(2 * std::numbers::pi * hertz * time.count()); });
}

}  // namespace crag::bake::sound
