#pragma once

#include "level/LevelObject.hpp"

namespace crag {

/// What the launcher unfolds into: a cannon on a cradle, which the player aims by tapping and fires by double-tapping.
class HarpoonGun {
public:
    /// Is given the head, free of the cannon and anchored at its centre, and the unit vector of the shot.
    using Shoot = std::function<void(Ref<Node> head, Vec2 direction)>;

    /// Takes the launcher's place, and starts to unfold.
    HarpoonGun(Level& level, Scope& owner, const Node& launcher, Shoot shoot);

    /// Leaves cradle and cannon to the physics, as one piece of debris.
    void settle();

private:
    Ref<Node> addPart(std::string_view frame, const Pose& pose) const;
    void load();
    void aim(const Tap& tap);
    bool isBlocked() const;
    void refuse();
    void turnTo(float angle, Millis time, Scope::Action then);
    void fire(Vec2 direction);

    Level& level_;
    Sound& sound_;
    Scope scope_;
    Shoot shoot_;
    Ref<Node> cannon_;
    Ref<Node> cradle_;
    Ref<Node> probe_;  ///< An unseen copy of the cannon, which tries an aim for room.
    Ref<Node> head_;
    Channel swivel_;
    Handle turning_;
    bool fireRequested_ = false;
};

}  // namespace crag
