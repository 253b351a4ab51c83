/*
 * Lays the pictures out on a line and moves them by swipes. Only the middle picture is listened
 * to: a long enough swipe calls `step`, which stops listening, animates two pictures and listens
 * again on the new middle one when the outgoing picture has shrunk.
 */
#include "ui/Carousel.hpp"

#include <ranges>

namespace crag {
namespace {

constexpr float stackScale = 0.3f;
constexpr float stackMargin = 100;
constexpr float swipeLength = 50;
constexpr Millis stepTime = 300ms;

}  // namespace

Carousel::Carousel(Stage& stage, float width, float pictureWidth, std::vector<Ref<Node>> pictures)
    : Group(stage), width_(width), pictureWidth_(pictureWidth), pictures_(std::move(pictures)) {
    // Runs backwards so that the first picture is inserted last.
    for (const Ref<Node>& picture : pictures_ | std::views::reverse) {
        const bool isFirst = picture == pictures_.front();
        insert(*picture);
        picture->setPosition({isFirst ? width_ / 2 : stackX(1), 0});
        picture->setScale(Vec2::both(isFirst ? 1 : stackScale));
    }
    listenForSwipe();
}

void Carousel::listenForSwipe() {
    Node& picture = *pictures_[middle_];
    listening_ = picture.onTouch([this, &picture](const Touch& touch) {
        // Only a touch that began on this picture counts, so one long swipe moves one step.
        if (touch.phase == Phase::began) picture.takeFocus(touch);
        if (!picture.hasFocus(touch)) return true;
        const float across = touch.position.x - touch.start.x;
        const bool swiped = std::abs(across) > swipeLength;
        if (swiped || touch.isOver()) picture.releaseFocus(touch);
        if (swiped) step(across < 0 ? 1 : -1);
        return true;
    });
}

void Carousel::step(int direction) {
    const int next = middle_ + direction;
    // At either end the swipe is dropped before anything changes, and the current listener stays.
    if (next < 0 || next >= std::ssize(pictures_)) return;
    Node& outgoing = *pictures_[middle_];
    Node& incoming = *pictures_[next];
    middle_ = next;
    listening_.cancel();

    outgoing.tween({.time = stepTime, .easing = easing::outBack, .x = stackX(-direction)});
    outgoing.tween({.time = stepTime, .scale = Vec2::both(stackScale)}, [this] { listenForSwipe(); });
    incoming.tween({.time = stepTime, .easing = easing::inBack, .x = width_ / 2});
    incoming.tween({.time = stepTime, .scale = Vec2::both(1)});
    // The pictures change their order halfway, while both are still moving.
    incoming.scope().after(stepTime / 2, [&incoming] { incoming.toFront(); });
}

float Carousel::stackX(int side) const {
    // Half the width of a shrunken picture plus the margin. For a picture 400 wide that is 400 *
    // 0.3 / 2 + 100 = 160, so in a width of 1000 the stacks stand at 160 and 840.
    const float inset = pictureWidth_ * stackScale / 2 + stackMargin;
    return side < 0 ? inset : width_ - inset;
}

}  // namespace crag
