/*
 * Draws rectangles and circles by one path: both hand their corner radii to drawRounded, which
 * skips a shape that is out of view, then fills it and strokes over the fill. Lines go straight to
 * the painter.
 */
#include "platform/display/Shapes.hpp"

#include "platform/render/Painter.hpp"

namespace crag {

void Shape::drawRounded(Canvas& canvas, const DrawState& state, Vec2 cornerRadii) const {
    Painter painter(canvas, state);
    if (!painter.shows(box(), stroke_.width)) return;
    const Perimeter perimeter = roundedBox(box(), cornerRadii, state.scale());
    painter.fill(perimeter, box(), fill_);
    painter.stroke(perimeter, stroke_);
}

void Rectangle::draw(Canvas& canvas, const DrawState& state) {
    drawRounded(canvas, state, Vec2::both(cornerRadius_));
}

bool Circle::collectHits(Vec2 point, bool parentShown, std::vector<Ref<Node>>& hits) {
    // Dividing by the size puts the edge at 0.5 from the centre: with radius 40, a point 30 right
    // and 30 down lies at about 0.53 and misses.
    const Vec2 fromCenter = (transform().inverse()(point) - box().center()) / size();
    return fromCenter.length() <= 0.5f && Shape::collectHits(point, parentShown, hits);
}

void Circle::draw(Canvas& canvas, const DrawState& state) {
    drawRounded(canvas, state, size() / 2);
}

void Line::draw(Canvas& canvas, const DrawState& state) {
    Painter(canvas, state).line(from_, to_, stroke_);
}

}  // namespace crag
