// What level objects can ask of the vehicle.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/base/Geometry.hpp"
#include "platform/base/Time.hpp"

namespace crag {
namespace command {

/// Only silences the engine for a frame and stops the tyre spray, as every command does.
struct Nothing {};

struct FastForward {
    float collisionRotation = 0;
};

struct HarpoonCollision {
    enum class Action { start, pulling, end } action;
    const void* id = nullptr;  ///< The harpoon that sends it; a placed launcher has none.
};

struct VortexCollision {
    enum class Action { start, move, end } action;
    Vec2 destination;
    Millis timeForTransition{};
};

struct ShrinkCollision {};
struct FeatherCollision {};
struct NextLevelBomb {};

struct ExplodeCar {
    std::optional<std::string> message;
};

struct ShieldCollision {
    enum class Action { start, follow, end } action;
};

struct LockCar {
    enum class Action { start, end } action;
};

struct BulletCollision {};

}  // namespace command

using Command =
    std::variant<command::Nothing, command::FastForward, command::HarpoonCollision, command::VortexCollision,
                 command::ShrinkCollision, command::FeatherCollision, command::NextLevelBomb, command::ExplodeCar,
                 command::ShieldCollision, command::LockCar, command::BulletCollision>;

struct CustomCollision {
    Command command;
};

}  // namespace crag
