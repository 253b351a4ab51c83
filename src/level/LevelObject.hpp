#pragma once

#include "core/Collision.hpp"
#include "level/Commands.hpp"
#include "level/Identity.hpp"
#include "level/Level.hpp"
#include "level/LevelEvents.hpp"
#include "platform/display/Sprite.hpp"

namespace crag {

/// The base of all that acts in a level. `Level::spawn` makes one; it lives until the node that it lives with is
/// removed, and its listeners, timers and tweens end with it.
class LevelObject {
public:
    LevelObject(const LevelObject&) = delete;
    LevelObject& operator=(const LevelObject&) = delete;

    /// Pausing it pauses the object's own timers and tweens. `onClose` is the place for what must be undone.
    Scope& scope() { return scope_; }

protected:
    using Action = Scope::Action;

    explicit LevelObject(Level& level) : level_(level), scope_(level.scope()) {}
    ~LevelObject() = default;

    void livesWith(const Ref<Node>& node);

    Level& level() const { return level_; }
    const Layers& layers() const { return level_.layers; }
    Player& player() const { return level_.player; }
    Game& game() const { return level_.game; }
    Art& art() const { return game().art; }
    Sound& sound() const { return game().sound; }
    Random& random() const { return game().engine.random; }
    Physics& physics() const { return game().engine.physics; }

    template <class Event, class Listener>
    Handle on(Listener listener) {
        return scope_.on<Event>(std::move(listener));
    }

    template <class Event>
    void post(const Event& event) const {
        scope_.post(event);
    }

    void command(Command command) const { post(CustomCollision{std::move(command)}); }
    void unlock(Achievement achievement) const { post(UnlockAchievement{achievement}); }

    /// Both do nothing outside a run, so they are safe while the course is being taken down.
    void freezeWorld() const;
    void resumeWorld() const;

    Handle after(Millis delay, Action action) { return scope_.after(delay, std::move(action)); }
    Handle nextFrame(Action action) { return scope_.nextFrame(std::move(action)); }
    Handle everyFrame(Action action) { return scope_.everyFrame(std::move(action)); }
    Handle tween(const Ref<Node>& node, const Tween& tween, Action then = {});

    /// Every contact of the node's body that begins or ends.
    Handle onContact(const Ref<Node>& node, std::function<void(const Contact&)> listener);

    /// Whenever the vehicle's body or one of its wheels begins to touch the node.
    Handle onVehicleTouch(const Ref<Node>& node, Action action);
    Handle onFirstVehicleTouch(const Ref<Node>& node, Action action);

    /// Offers the node to the EMP. The listener is given the grey level that the object turns to.
    Handle onEmp(const Ref<Node>& node, std::function<void(float)> listener);

private:
    Level& level_;
    Scope scope_;
};

/// Where most things stand: with their bottom-left corner on the placement point.
inline Pose standingAt(const Placement& record) {
    return {.position = record.position, .anchor = anchor::bottomLeft};
}

/// The same, and turned about that corner as the placement is.
inline Pose turnedAt(const Placement& record) {
    return {.position = record.position, .anchor = anchor::bottomLeft, .rotation = record.rotation};
}

/// A body that notices what the category meets, and stops nothing.
inline BodyDef sensorBody(Category category, BodyShape shape = {}, BodyType type = BodyType::fixed) {
    return {.type = type, .shape = std::move(shape), .filter = filterOf(category), .sensor = true, .gravityScale = 0};
}

/// The sprite plays during a run, and holds still in design mode and while the world is frozen.
void playsWithWorld(Sprite& sprite);

/// The scope's timers and tweens stand still while the world is frozen.
void pausesWithWorld(Scope& scope);

/// Plays the sprite to its end, then removes it.
void playOnce(Sprite& sprite);

/// Fades the node out, then removes it.
Handle fadeAway(Node& node, Millis time);

/// What the EMP does to the look of all that it disables.
void tintGrey(Node& node, float level);

}  // namespace crag
