/*
 * Builds the drive and rope buttons as pictures, each turning a touch into events of its own type
 * posted to the game. All are one class and differ in the function they publish with, so whoever
 * listens tells them apart by event type. A press also sets the camera following again. The rope
 * buttons share a group, so that one removal takes them away while the drive buttons stay.
 */
#include "level/Controls.hpp"

#include "level/Level.hpp"
#include "level/LevelEvents.hpp"
#include "platform/display/Image.hpp"

namespace crag {
namespace {

using tuning::buttonSize;

constexpr float margin = 20;
constexpr float gap = 40;
constexpr Vec2 driveSize{2 * buttonSize, buttonSize};

/// Held from the start of a touch until that ends or slides off.
class HoldButton final : public Image {
public:
    using Publish = void (*)(Game&, Phase);

    HoldButton(Stage& stage, Level& level, std::string_view picture, Publish publish)
        : Image(stage, level.game.art.picture(picture)), level_(level), publish_(publish) {
        onTouch([this](const Touch& touch) { return hear(touch); });
    }

    // A key has no focus to take and no position to slide off, so it goes straight to `report` and
    // gives only `began` and `ended`.
    void answerKeys(Key one, Key other) {
        scope().listen(stage().input.keyChanged, [=, this](const KeyChange& change) {
            if (change.key != one && change.key != other) return false;
            report(change.down ? Phase::began : Phase::ended);
            return true;
        });
    }

private:
    bool hear(const Touch& touch) {
        if (touch.phase == Phase::began) {
            takeFocus(touch);
            report(Phase::began);
        } else if (!hasFocus(touch)) {
            // A finger that began elsewhere and slides onto the button has no focus here, so it
            // presses nothing.
            return false;
        } else if (touch.isOver() || !contentBounds().contains(touch.position)) {
            // Sliding off ends the press like lifting does. With the focus gone, later moves of
            // the same finger are refused above, so `ended` is not published twice.
            releaseFocus(touch);
            report(Phase::ended);
        } else {
            report(Phase::moved);
        }
        return true;
    }

    void report(Phase phase) {
        setAlpha(phase == Phase::ended ? 1 : 0.6f);
        if (phase == Phase::began) level_.camera.cameraEnterFrame = true;
        publish_(level_.game, phase);
    }

    Level& level_;
    Publish publish_;
};

template <class Event>
Ref<HoldButton> addButton(Level& level, Group& parent, float x, Pose pose, std::string_view picture) {
    pose.position = {x, level.game.screen().height() - margin - buttonSize / 2};
    // The lambda must capture nothing, or it would not convert to the plain function pointer
    // `Publish`.
    return parent.add<HoldButton>(pose, level, picture, [](Game& game, Phase phase) { game.post(Event{phase}); });
}

}  // namespace

void Controls::create() {
    Group& layer = *level_.layers.controls;
    const float inset = margin + driveSize.x / 2;
    const float farSide = level_.game.screen().width() - inset;
    const auto left = addButton<OnLeft>(level_, layer, inset, {.rotation = 180, .size = driveSize}, "controls/arrow");
    const auto right = addButton<OnRight>(level_, layer, farSide, {.size = driveSize}, "controls/arrow");
    if (level_.game.engine.system.device() != Device::desktop) return;
    left->answerKeys(Key::left, Key::a);
    right->answerKeys(Key::right, Key::d);
}

void Controls::ropeExtras() {
    // Clears an earlier set first, so that a second call does not stack buttons on the old ones.
    removeRopeExtras();
    ropeButtons_ = level_.layers.controls->add<Group>({.tint = color::yellow});
    // With a `buttonSize` of 100 the drive button ends at 20 + 200 = 220, and this center is 20 +
    // 200 + 40 + 50 = 310, so the rope button starts at 260, one gap further in.
    const float inset = margin + driveSize.x + gap + buttonSize / 2;
    const float farSide = level_.game.screen().width() - inset;
    const Vec2 size = Vec2::both(buttonSize);
    addButton<ExtendRope>(level_, *ropeButtons_, inset, {.scale = {1, -1}, .size = size}, "controls/climbRope");
    addButton<ClimbRope>(level_, *ropeButtons_, farSide, {.size = size}, "controls/climbRope");
    addButton<CutRope>(level_, *ropeButtons_, farSide - buttonSize - gap, {.size = size}, "controls/cutRope");
}

}  // namespace crag
