/*
 * Paints the picture over the node's box, then any visible stroke on top.
 */
#include "platform/display/Image.hpp"

#include "platform/render/Painter.hpp"

namespace crag {

void Image::draw(Canvas& canvas, const DrawState& state) {
    Painter painter(canvas, state);
    const Rect area = box();
    painter.picture(picture_, area);
    if (stroke_.width > 0 && painter.shows(area, stroke_.width)) painter.stroke(roundedBox(area), stroke_);
}

}  // namespace crag
