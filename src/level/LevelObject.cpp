/*
 * Supplies the wiring that level objects share: a lifetime tied to a node, listeners and tweens
 * held by the object's own scope, and helpers that make sprites and scopes follow the play, pause
 * and design events. The world is frozen and resumed through those same events.
 */
#include "level/LevelObject.hpp"

namespace crag {

void LevelObject::livesWith(const Ref<Node>& node) {
    scope_.closeWith(node->scope());
}

void LevelObject::freezeWorld() const {
    if (level_.isRunning()) post(PauseMode{});
}

void LevelObject::resumeWorld() const {
    if (level_.isRunning()) post(PlayMode{});
}

Handle LevelObject::tween(const Ref<Node>& node, const Tween& tween, Action then) {
    return scope_.tween(*node, tween, std::move(then));
}

Handle LevelObject::onContact(const Ref<Node>& node, std::function<void(const Contact&)> listener) {
    return scope_.listen(node->contacted, std::move(listener));
}

Handle LevelObject::onVehicleTouch(const Ref<Node>& node, Action action) {
    return onContact(node, [action = std::move(action)](const Contact& contact) {
        // The cart and both wheels count separately, so one pass of the vehicle can run the action
        // three times.
        if (contact.began && isVehicle(*contact.other)) action();
    });
}

Handle LevelObject::onFirstVehicleTouch(const Ref<Node>& node, Action action) {
    // The listener has to cancel a handle that exists only once it has been registered, so both
    // share this slot, which is filled afterwards.
    const auto listener = std::make_shared<Handle>();
    return *listener = onVehicleTouch(node, [listener, action = std::move(action)] {
        // Cancelled first, so that nothing the action sets off can run it a second time.
        listener->cancel();
        action();
    });
}

Handle LevelObject::onEmp(const Ref<Node>& node, std::function<void(float)> listener) {
    return scope_.listen(reactionsOf(*node).emp, std::move(listener));
}

void playsWithWorld(Sprite& sprite) {
    sprite.scope().on<PlayMode>([&sprite] { sprite.play(); });
    sprite.scope().on<PauseMode>([&sprite] { sprite.pause(); });
    sprite.scope().on<DesignMode>([&sprite] { sprite.pause(); });
}

void pausesWithWorld(Scope& scope) {
    // Pausing stops timers and tweens but not listeners, so the scope still hears the PlayMode
    // that resumes it.
    scope.on<PauseMode>([&scope] { scope.pause(); });
    scope.on<PlayMode>([&scope] { scope.resume(); });
}

void playOnce(Sprite& sprite) {
    sprite.scope().listen(sprite.ended, [&sprite] { sprite.remove(); });
    sprite.play();
}

Handle fadeAway(Node& node, Millis time) {
    return node.tween({.time = time, .alpha = 0}, [&node] { node.remove(); });
}

void tintGrey(Node& node, float level) {
    node.tween({.time = 400ms, .tint = Color::grey(level)});
}

}  // namespace crag
