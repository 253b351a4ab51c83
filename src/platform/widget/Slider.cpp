/*
 * Draws a groove, a filled bar and a handle, and turns the finger's place into a whole number.
 * `setValue` is the one place that stores the value and moves the parts; `follow` goes through it
 * and then reports a change, so values set by code stay silent.
 */
#include "platform/widget/Slider.hpp"

#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

constexpr float middle = Slider::handleSize / 2;
constexpr float trackHeight = 18;
constexpr Stroke outline{3, Color::bytes(38, 32, 30)};
constexpr Gradient groove{Color::bytes(52, 52, 58), Color::bytes(104, 104, 112)};
constexpr Gradient amber{Color::bytes(255, 208, 84), Color::bytes(238, 136, 26)};
constexpr Gradient steel{color::white, Color::bytes(186, 192, 202)};

Ref<Node> addBar(Group& slider, float width, const Gradient& fill) {
    return slider.add<Rectangle>({.position = {outline.width, middle}, .anchor = anchor::left},
                                 Vec2{width, trackHeight}, fill, outline, trackHeight / 2);
}

Ref<Node> addHandle(Group& slider) {
    const Ref<Group> handle = slider.add<Group>({.position = {0, middle}});
    const float radius = middle - outline.width / 2;
    handle->add<Circle>({.position = {0, 4}}, radius, color::black.withAlpha(0.3f));
    handle->add<Circle>({}, radius, steel, outline);
    handle->add<Circle>({}, radius * 0.4f, amber, Stroke{2, outline.color});
    return handle;
}

}  // namespace

Slider::Slider(Stage& stage, float width, int value) : Group(stage), width_(width) {
    // Makes the whole box touchable, beyond the thin bar and the handle.
    add<Rectangle>({.anchor = anchor::topLeft}, Vec2{width, handleSize}, color::clear);
    addBar(*this, width - 2 * outline.width, groove);
    filled_ = addBar(*this, middle, amber);
    handle_ = addHandle(*this);
    // Must come after the bar and the handle are made, since it moves both.
    setValue(value);
    onTouch([this](const Touch& touch) { return follow(touch); });
}

void Slider::setValue(int value) {
    value_ = std::clamp(value, 0, maximum);
    // With a width of 364 the handle travels 300, so a value of 50 puts its centre at 32 + 150 =
    // 182.
    const float x = middle + travel() * value_ / maximum;
    handle_->setX(x);
    filled_->setSize({x, trackHeight});
}

bool Slider::follow(const Touch& touch) {
    const float x = contentToLocal(touch.position).x;
    if (touch.phase == Phase::began) {
        takeFocus(touch);
        const float fromHandle = x - handle_->x();
        // A handle caught off centre keeps its distance from the finger and does not jump; a touch
        // elsewhere brings its centre to the finger.
        grip_ = std::abs(fromHandle) <= middle ? fromHandle : 0;
    }
    if (!hasFocus(touch)) return false;

    const int before = value_;
    // The reverse of `setValue`: at a width of 364 and no grip, x = 185 gives 153 / 300, so 51. A
    // finger beyond either end is clamped there.
    setValue(static_cast<int>(std::lround((x - grip_ - middle) / travel() * maximum)));
    if (value_ != before) changed.emit(value_);
    return true;
}

}  // namespace crag
