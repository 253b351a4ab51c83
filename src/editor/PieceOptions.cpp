#include "editor/PieceOptions.hpp"

#include "core/Game.hpp"

namespace crag {
namespace {

constexpr float buttonSize = 100;
constexpr float gap = 10;

Ref<Image> addButton(Group& options, Game& game, std::string_view picture) {
    return options.add<Image>({.size = Vec2::both(buttonSize)}, game.art.picture(picture));
}

/// The action happens when a touch that began on the button also ends on it.
void onRelease(Node& button, Scope::Action action) {
    button.onTouch([&button, action = std::move(action)](const Touch& touch) {
        if (touch.phase == Phase::began) button.takeFocus(touch);
        const bool released = touch.phase == Phase::ended && button.hasFocus(touch);
        if (released && button.contentBounds().contains(touch.position)) action();
        return true;
    });
}

/// Clockwise, from -90 up to 270.
float angleBetween(Vec2 from, Vec2 to) {
    const float angle = toDegrees(std::atan2(to.y, to.x) - std::atan2(from.y, from.x));
    return angle - 360 * std::floor((angle + 90) / 360);
}

/// Half a step rounds down.
float nearestStep(float angle) {
    return PieceOptions::rotationStep * std::ceil(angle / PieceOptions::rotationStep - 0.5f);
}

}  // namespace

PieceOptions::PieceOptions(Stage& stage, Game& game, DesignPiece& piece)
    : Group(stage),
      deleteButton(addButton(*this, game, "controls/deletePlatform")),
      mirrorButton(addButton(*this, game, "controls/flip")),
      rotateHandle(addButton(*this, game, "controls/rotatePlatform")),
      game_(game),
      piece_(piece) {
    onRelease(*deleteButton, [this] {
        game_.sound.playSound(Sfx::blip);
        piece_.discard();
    });
    onRelease(*mirrorButton, [this] { game_.sound.playSound(piece_.tryMirror() ? Sfx::blipFinish : Sfx::moveCancel); });
    rotateHandle->onTouch([this](const Touch& touch) {
        feelHandle(touch);
        return true;
    });
    layOut();
}

void PieceOptions::layOut() {
    const Vec2 reach = piece_.contentBounds().size() / 2 + Vec2::both(gap + buttonSize / 2);
    const auto show = [this](Node& button, Vec2 offset, bool offered) {
        constexpr float inset = buttonSize / 2;
        const Vec2 wished = center() + offset;
        button.setPosition({std::clamp(wished.x, inset, game_.screen().width() - inset), std::max(wished.y, inset)});
        button.setVisible(offered);
    };
    const Properties& kind = piece_.tile().properties;
    show(*deleteButton, {-reach.x, 0}, true);
    show(*mirrorButton, {0, -reach.y}, kind.isTrue("canFlip"));
    show(*rotateHandle, {reach.x, 0}, kind.isTrue("canRotate"));
}

void PieceOptions::feelHandle(const Touch& touch) {
    if (!turn_ && touch.phase == Phase::began) return beginTurn(touch);
    if (!turn_ || turn_->finger != touch.finger) return;
    if (touch.phase == Phase::moved) return turn(touch.position);
    turn_.reset();
    layOut();
}

void PieceOptions::beginTurn(const Touch& touch) {
    rotateHandle->takeFocus(touch);
    turn_ = {.finger = touch.finger,
             .grip = rotateHandle->position() - touch.position,
             .spoke = rotateHandle->position() - center(),
             .startRotation = piece_.rotation()};
    deleteButton->setVisible(false);
    mirrorButton->setVisible(false);
}

/// The piece takes the step nearest to the handle as soon as that changes, so that a quarter turn of the handle is a
/// quarter turn of the piece; a step that does not fit is tried again at the next move.
void PieceOptions::turn(Vec2 finger) {
    const float angle = angleBetween(turn_->spoke, finger + turn_->grip - center());
    rotateHandle->setPosition(center() + turn_->spoke.rotated(angle));
    const float candidate = turn_->startRotation + nearestStep(angle);
    if (candidate == turn_->accepted || !piece_.tryRotation(candidate)) return;
    turn_->accepted = candidate;
    game_.sound.playSound(Sfx::rotate);
}

}  // namespace crag
