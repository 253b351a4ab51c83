#pragma once

#include <vector>

#include "platform/loop/Scope.hpp"

namespace crag {

class Vehicle;

/// Shrinks the vehicle and grows it back. Shrinks stack, each with its own countdown. While the size changes, the world
/// is frozen and the vehicle has no bodies.
class Shrinking {
public:
    explicit Shrinking(Vehicle& vehicle);

    void shrink();

    /// Holds the countdowns until the world resumes with the vehicle in it.
    void suspend() { countdowns_.pause(); }

private:
    void startCountdown();
    void tick(int countdown, int second);
    void scaleVehicle(float target, Scope::Action then = {});

    Vehicle& vehicle_;
    Scope countdowns_;
    std::vector<float> oldScaleSizes_;
    int started_ = 0;
    int finished_ = 0;  ///< They finish in the order in which they start.
};

}  // namespace crag
