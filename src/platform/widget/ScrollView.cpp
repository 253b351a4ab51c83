/*
 * Scrolls a clipped group by setting its y to minus the offset. Drags move it directly, while
 * wheel turns only add speed, which `glide` spends frame by frame. A drag leaves its own speed
 * behind, so the content glides on after release.
 */
#include "platform/widget/ScrollView.hpp"

#include <numeric>

#include "platform/display/Shapes.hpp"
#include "platform/display/Stage.hpp"

namespace crag {
namespace {

constexpr float distancePerNotch = 100;
constexpr float speedLostPerFrame = 0.12f;
constexpr float slowestGlide = 0.05f;

}  // namespace

ScrollView::ScrollView(Stage& stage, Vec2 size, float bottomPadding)
    : Group(stage), size_(size), bottomPadding_(bottomPadding) {
    setClip(box());
    // Unseen, but gives touches something to hit where the content has gaps.
    add<Rectangle>({.anchor = anchor::topLeft}, size, color::clear);
    content_ = add<Group>({});
    onTouch([this](const Touch& touch) { return follow(touch); });
    scope().listen(stage.input.wheeled, [this](const Wheel& wheel) { turn(wheel); });
    scope().listen(stage.loop.animated, [this] { glide(); });
}

float ScrollView::lastOffset() const {
    // Content ending at 900 with a padding of 20 in a view 600 high can scroll by 320; content
    // that fits gives 0.
    return std::max(std::max(scrollHeight_, content_->box().bottom()) + bottomPadding_ - size_.y, 0.0f);
}

void ScrollView::moveBy(float distance) {
    content_->setY(-std::clamp(offset() + distance, 0.0f, lastOffset()));
}

void ScrollView::scrollTo(float offset, Millis time, Scope::Action then) {
    // Ends the glide and an earlier tween, which would otherwise pull the content against this
    // one.
    speed_ = 0;
    scrolling_.cancel();
    const float y = -std::clamp(offset, 0.0f, lastOffset());
    scrolling_ = content_->tween({.time = time, .easing = easing::outQuad, .y = y}, std::move(then));
}

bool ScrollView::follow(const Touch& touch) {
    const float y = contentToLocal(touch.position).y;
    if (touch.phase == Phase::began) {
        takeFocus(touch);
        drag_ = {touch.finger, y, offset()};
        speed_ = 0;
    }
    if (!drag_ || drag_->finger != touch.finger) return hasFocus(touch);

    moveBy(drag_->y - y);
    // Measured afresh on each move, so a finger that went past the end scrolls back as soon as it
    // turns.
    drag_->y = y;
    if (touch.isOver()) drag_.reset();
    return true;
}

bool ScrollView::isFrontmostAt(Vec2 point) {
    std::vector<Ref<Node>> hits;
    stage().root().collectHits(point, true, hits);
    // Climbs from the frontmost node hit; meeting this view means that the hit lies in it, not in
    // something that covers it.
    const Node* node = hits.empty() ? nullptr : &*hits.front();
    while (node && node != this) node = node->parent();
    return node != nullptr;
}

void ScrollView::turn(const Wheel& wheel) {
    // A glide covers its first speed divided by the loss.
    if (isFrontmostAt(wheel.position)) speed_ -= wheel.notches * distancePerNotch * speedLostPerFrame;
}

void ScrollView::glide() {
    if (drag_) {
        // Averaging smooths uneven moves: 10 units a frame from rest give 5, then 7.5. A finger
        // held still halves the speed each frame, so a pause before release leaves little glide.
        speed_ = std::midpoint(speed_, offset() - drag_->offsetLastFrame);
        drag_->offsetLastFrame = offset();
    } else if (std::abs(speed_) > slowestGlide) {
        moveBy(speed_);
        speed_ *= 1 - speedLostPerFrame;
    }
}

}  // namespace crag
