/*
 * Runs changes of scene and overlay as chains of callbacks. go() makes the next scene unseen,
 * covers the old one with the curtain, swaps them and uncovers; until that ends, changing_ makes
 * further requests wait. The overlay fades through its own view and scope, apart from that chain,
 * though go() drops it first.
 */
#include "platform/scene/Scenes.hpp"

#include <utility>

#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

/// Large enough for a shaken stage.
Ref<Node> addCover(Group& parent, Vec2 screenSize, Fill fill) {
    return parent.add<Rectangle>({.position = screenSize / 2, .alpha = 0}, screenSize * 1.1f, fill);
}

// With no time to take, `then` runs before this returns, so callers must have their state in order
// first.
void fade(Scope& scope, Node& node, float alpha, Millis time, Scope::Action then) {
    if (time > 0ms) {
        scope.tween(node, {.time = time, .alpha = alpha}, std::move(then));
    } else {
        node.setAlpha(alpha);
        then();
    }
}

}  // namespace

Scenes::Scenes(Stage& stage, Vec2 screenSize)
    : stage_(stage),
      scope_(stage.loop),
      scenes_(stage.root().add<Group>({})),
      overlays_(stage.root().add<Group>({})),
      modalShield_(addCover(*overlays_, screenSize, color::clear)),
      curtain_(addCover(stage.root(), screenSize, color::white)) {
    modalShield_->blockInput();
}

Scenes::~Scenes() {
    clear();
}

void Scenes::add(std::string_view name, Factory factory) {
    factories_[std::string(name)] = std::move(factory);
}

void Scenes::go(std::string_view name, SceneChange change) {
    Request request{std::string(name), std::move(change)};
    if (changing_) {
        // Just one request waits: a later one replaces it.
        waiting_ = std::move(request);
        return;
    }
    // Set before any code of the old scene runs, so that a go() from its willExit waits instead of
    // starting a second change.
    setChanging(true);
    if (!current()) return enter(obtain(request, *scenes_), request.change.fade);

    hideOverlay();
    current()->willExit();
    scope_.nextFrame([this, request] {
        // The capture calls obtain before the fade starts, so the new scene is made while the old
        // one still shows.
        fadeCurtain(1, request.change.fade, [this, next = obtain(request, *scenes_), fade = request.change.fade] {
            previousName_ = current_.name;
            leave(current_);
            enter(next, fade);
        });
    });
}

Scenes::Entry Scenes::obtain(const Request& request, Group& parent) {
    if (const auto kept = kept_.find(request.name); kept != kept_.end()) {
        kept->second->params_ = request.change.params;
        return {request.name, kept->second};
    }
    const auto view = parent.add<Group>({.visible = false});
    // The name must have been added, or at() throws std::out_of_range.
    const std::shared_ptr<Scene> scene = factories_.at(request.name)({*view, request.change.params});
    if (scene->isKept()) kept_[request.name] = scene;
    made.emit();
    return {request.name, scene};
}

// Takes the entry by value, so that the scene lives through its didExit whatever becomes of
// current_ or overlay_.
void Scenes::leave(Entry entry) {
    entry.scene->didExit();
    entry.scene->view().setVisible(false);
    if (!entry.scene->isKept()) entry.scene->view().remove();
    stage_.loop.retire(entry.scene);
}

void Scenes::enter(Entry entry, Millis fade) {
    current_ = std::move(entry);
    current()->view().setVisible(true);
    current()->willEnter();
    fadeCurtain(0, fade, [this] {
        // Cleared before didEnter, so that a go() from there starts at once. A request that had
        // been waiting then goes back to wait behind it.
        setChanging(false);
        current()->didEnter();
        if (const auto next = std::exchange(waiting_, {})) go(next->name, next->change);
    });
}

/// A scene fades as one picture, which it would not through the alpha of its many parts.
void Scenes::fadeCurtain(float alpha, Millis time, Scope::Action then) {
    curtain_->setTint(stage_.background);
    fade(scope_, *curtain_, alpha, time, std::move(then));
}

void Scenes::setChanging(bool changing) {
    changing_ = changing;
    stage_.input.setBlocked(changing);
}

void Scenes::showOverlay(std::string_view name, SceneChange change) {
    hideOverlay();
    overlay_ = obtain({std::string(name), change}, *overlays_);
    modalShield_->setAlpha(1);
    Group& view = overlay_.scene->view();
    view.setVisible(true);
    view.setAlpha(0);
    // Holds the scene through willEnter, which may drop the overlay.
    const auto scene = overlay_.scene;
    scene->willEnter();
    if (overlay_.scene != scene || overlayLeaving_) return;  // It has dismissed itself already.
    fade(overlayFade_, view, 1, change.fade, [this] { overlay_.scene->didEnter(); });
}

void Scenes::hideOverlay(Millis time) {
    // Once the overlay is leaving, a timed request changes nothing, but one without time cuts the
    // fade short.
    if (!overlay_.scene || (overlayLeaving_ && time > 0ms)) return;
    overlayFade_.cancel();
    const auto scene = overlay_.scene;
    // The flag goes up before willExit, which is thus called once even if it asks to hide the
    // overlay again.
    if (!std::exchange(overlayLeaving_, true)) scene->willExit();
    if (overlay_.scene != scene) return;  // It asked for a change that dropped it at once.
    modalShield_->toFront();              // An overlay on its way out takes no more touches.
    fade(overlayFade_, scene->view(), 0, time, [this] { dropOverlay(); });
}

void Scenes::dropOverlay() {
    overlayLeaving_ = false;
    modalShield_->setAlpha(0);
    modalShield_->toBack();
    // overlay_ is emptied and the shield reset before didExit runs, so that didExit can show
    // another overlay.
    leave(std::exchange(overlay_, {}));
}

void Scenes::clear() {
    // Fades are cancelled first, since their callbacks use the entries emptied below. Scenes get
    // no willExit or didExit here.
    scope_.cancel();
    overlayFade_.cancel();
    overlays_->clear();
    scenes_->clear();
    overlay_ = current_ = {};
    kept_.clear();
    stage_.loop.endFrame();
}

}  // namespace crag
