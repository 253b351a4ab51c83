#pragma once

#include "builders/weapons/Rocket.hpp"
#include "level/LevelObject.hpp"

namespace crag {

/// What a cannon and a placed launcher both are: a base that a blast can destroy, and a turret that fires rockets.
class Emplacement : public LevelObject {
protected:
    /// The most that a turret turns from the base's own axis.
    static constexpr float traverse = 65;

    Emplacement(Level& level, const Pose& pose, const Picture& base, BodyType type, const RocketKind& rockets);

    /// Gives the base this look, and a body to match.
    void shapeBase(const Picture& picture, BodyType type);
    void addTurret(float rotation);

    /// The point of the base about which the turret turns.
    Vec2 pivot() const;
    void fire();

    const RocketKind rockets_;
    const Ref<Group> group_;
    const Ref<Image> base_;
    Ref<Image> turret_;
    Scope working_{scope()};  ///< An EMP closes it.
};

}  // namespace crag
