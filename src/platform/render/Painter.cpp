/*
 * Turns pictures, fills, strokes and lines into fans and bands of coloured vertices on the canvas.
 * Outlines go through the state's transform first and are grown or shrunk after that, so rims are
 * measured in pixels at any scale. fill picks a routine by the kind of paint, and a pattern comes
 * back through picture and image once for each cell. Colours are tinted and premultiplied by
 * shade, and the outer vertices of a rim are transparent black, towards which a premultiplied
 * colour fades without a dark fringe.
 */
#include "platform/render/Painter.hpp"

#include <array>

#include "platform/base/Overloaded.hpp"
#include "platform/render/Texture.hpp"

namespace crag {
namespace {

constexpr float halfPixel = 0.5f;

/// A radial gradient is exact along its spokes, of which a side of the shape gets about this many.
constexpr float spokesPerSide = 16;

// Beyond either end the end colour goes on: a share of -0.2 gives `from`, and one of 1.3 gives
// `to`.
Color mix(Color from, Color to, float share) {
    const float clamped = std::clamp(share, 0.0f, 1.0f);
    return from * (1 - clamped) + to * clamped;
}

std::vector<Vertex> ringOf(const Perimeter& pixels, Pixel color) {
    std::vector<Vertex> ring;
    ring.reserve(pixels.size());
    for (const Vec2 position : pixels) ring.push_back({position, color});
    return ring;
}

/// The part of `box` that `part` is of a box of this size.
Rect partOf(const Rect& box, const Rect& part, Vec2 size) {
    return Rect::at(box.point(Vec2{part.x, part.y} / size), box.size() * part.size() / size);
}

}  // namespace

// The margin is in the node's own units, as it is added before the transform.
bool Painter::shows(const Rect& box, float margin) const {
    const Rect padded{box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
    return canvas_.shows(state_.transform(padded));
}

void Painter::picture(const Picture& picture, const Rect& box) {
    // What is stored may be only a piece of the full picture. The offset and the stored size put
    // that piece where it would lie if the whole were stretched over the box.
    const Rect trimmed = partOf(box, Rect::at(picture.offset, picture.stored.size()), picture.size);
    if (!picture.texture || !shows(trimmed)) return;
    Texture& texture = *picture.texture;
    // Asked for only after the check above, so a picture out of sight never requests its pixels.
    const GpuImage& pixels = texture.image();
    image(pixels, partOf({0, 0, 1, 1}, picture.stored, texture.size()), trimmed, texture.isOpaque(picture.stored));
}

void Painter::image(const GpuImage& image, const Rect& texels, const Rect& box, bool opaque) {
    const Pixel color = shade(color::white);
    const auto corner = [&](Vec2 anchor) {
        const Vec2 texel = texels.point(anchor);
        return Vertex{state_.transform(box.point(anchor)),
                      color,
                      {std::clamp(texel.x, 0.0f, 1.0f), std::clamp(texel.y, 0.0f, 1.0f)}};
    };
    const std::array corners{corner(anchor::topLeft), corner(anchor::topRight), corner(anchor::bottomRight),
                             corner(anchor::bottomLeft)};
    // The brush counts as opaque only if both the pixels and the tint are, since a faded node lets
    // through what lies behind it.
    const Brush brush{&image, state_.blend, opaque && color.a == 255};
    if (state_.isUpright()) return canvas_.fan(brush, corners);
    // The rim lies wholly outside, so that the cells of a turned pattern leave no seam either.
    smoothPolygon(brush, roundedBox(box), {corners.begin(), corners.end()}, 0);
}

// Needs one corner for each point of the perimeter, in the same order. Only their colours and
// texels matter, as the positions are set here. With an inset of 0.5 the shape is solid to half a
// pixel inside its edge and gone half a pixel outside, so the fade is centred on the true edge.
// Rim vertices repeat the texel of their corner, which carries an image's border outwards.
void Painter::smoothPolygon(Brush brush, const Perimeter& perimeter, Ring corners, float inset) {
    const Perimeter edge = transformed(perimeter, state_.transform);
    const Perimeter inside = grown(edge, -inset);
    Ring rim = ringOf(grown(edge, 1 - inset), {});
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].position = inside[i];
        rim[i].texel = corners[i].texel;
    }
    // The fan and the rim share this brush, and the rim is see-through.
    brush.opaque = false;
    canvas_.fan(brush, corners);
    canvas_.band(brush, corners, rim);
}

void Painter::fill(const Perimeter& perimeter, const Rect& box, const Fill& fill) {
    if (!shows(box)) return;
    std::visit(Overloaded{[&](Color color) {
                              fillLinear(perimeter, box, {color, color});
                          },
                          [&](const Gradient& gradient) { fillLinear(perimeter, box, gradient); },
                          [&](const RadialGradient& gradient) { fillRadial(perimeter, box, gradient); },
                          [&](const Pattern& pattern) { fillPattern(box, pattern); }},
               fill);
}

void Painter::fillLinear(const Perimeter& perimeter, const Rect& box, const Gradient& gradient) {
    if (shade(gradient.top).a == 0 && shade(gradient.bottom).a == 0) return;
    Ring corners;
    for (const Vec2 corner : perimeter) {
        // In a box that starts at y = 100 and is 50 high, a corner at y = 110 lies 0.2 of the way
        // from top to bottom.
        const Color color = mix(gradient.top, gradient.bottom, (corner.y - box.y) / box.height);
        corners.push_back({state_.transform(corner), shade(color)});
    }
    const Brush brush = plain(gradient.top.a >= 1 && gradient.bottom.a >= 1);
    // Four upright corners are taken for a box and get no rim. A rounded box has more corners, so
    // it is smoothed even when upright.
    if (state_.isUpright() && perimeter.size() == 4) return canvas_.fan(brush, corners);
    smoothPolygon(brush, perimeter, std::move(corners), halfPixel);
}

void Painter::fillRadial(const Perimeter& perimeter, const Rect& box, const RadialGradient& gradient) {
    // Light that fades to black adds nothing beyond its outer radius, so it needs no spokes past there, and only as
    // many as keep the ring within a pixel of that ellipse.
    const bool addsNothingOutside = state_.blend == Blend::add && gradient.outer == color::black;
    if (addsNothingOutside) {
        const Vec2 radii = box.size() * Vec2{1, gradient.aspect} * gradient.outerRadius;
        const Perimeter reach = ellipse(box.center(), radii, state_.scale());
        // The slack is one pixel, expressed in the node's units.
        if (encloses(perimeter, reach, 1 / state_.scale())) return fillRadialSpokes(reach, box, gradient, false);
    }
    // Colours are blended in straight lines between spokes, so long sides are cut up first. A
    // plain box of 320 by 100 is cut every 20 units, which gives 16 + 5 + 16 + 5 = 42 spokes.
    fillRadialSpokes(subdivided(perimeter, std::max(box.width, box.height) / spokesPerSide), box, gradient, true);
}

void Painter::fillRadialSpokes(const Perimeter& spokes, const Rect& box, const RadialGradient& gradient, bool toEdge) {
    const Perimeter edge = transformed(spokes, state_.transform);
    const Perimeter tips = toEdge ? grown(edge, -halfPixel) : edge;
    const Vec2 hub = state_.transform(box.center());
    // Keeps the division below from being by zero when both radii are equal.
    const float width = std::max(gradient.outerRadius - gradient.innerRadius, 1e-6f);

    // Where the gradient reaches this radius on each spoke, or else the spoke's tip.
    const auto ringAt = [&](float radius) {
        Ring ring;
        for (std::size_t i = 0; i < spokes.size(); ++i) {
            // Radii are shares of the box's size. With a box of 200 by 100 and an aspect of 1, the
            // middle of the right side is at 0.5 and a corner at about 0.71. A ring of radius 0.25
            // thus lies half-way along the first spoke and about 35% along the second.
            const float tipRadius = ((spokes[i] - box.center()) / box.size() / Vec2{1, gradient.aspect}).length();
            // A spoke that ends before the ring holds it at its tip, in the colour due there.
            // Rings further out fall on the same point, so the bands between them have no area on
            // that spoke.
            const float reached = std::min(radius, tipRadius);
            const Color color = mix(gradient.inner, gradient.outer, (reached - gradient.innerRadius) / width);
            ring.push_back({hub + (tips[i] - hub) * (reached / tipRadius), shade(color)});
        }
        return ring;
    };
    const Ring inner = ringAt(gradient.innerRadius);
    const Ring outer = ringAt(gradient.outerRadius);
    canvas_.fan(plain(), inner);
    canvas_.band(plain(), inner, outer);
    if (!toEdge) return;
    // No spoke is that long, so this ring runs through all the tips.
    const Ring last = ringAt(INFINITY);
    const bool addsNothing = state_.blend == Blend::add && gradient.outer == color::black;
    if (!addsNothing) canvas_.band(plain(), outer, last);
    // Drawn even when the band before it is skipped, because on short spokes the gradient may
    // still be bright at the edge.
    canvas_.band(plain(), last, ringOf(grown(edge, halfPixel), {}));
}

void Painter::fillPattern(const Rect& box, const Pattern& pattern) {
    // A cell without width or height would keep the loops from ever advancing.
    if (pattern.cell.x <= 0 || pattern.cell.y <= 0) return;
    for (float y = 0; y < box.height; y += pattern.cell.y) {
        for (float x = 0; x < box.width; x += pattern.cell.x) {
            const Vec2 size{std::min(pattern.cell.x, box.width - x), std::min(pattern.cell.y, box.height - y)};
            Picture cut = pattern.picture;
            // Cells at the right and bottom are cut off, not squeezed. In a box 100 wide with
            // cells of 40, the third is 20 wide, so a picture 80 wide is cut to 40. If its stored
            // part starts at 10 and is 60 wide, 30 of that remain, and the scale is still one
            // half.
            cut.size = cut.size * size / pattern.cell;
            cut.stored.width = std::clamp(cut.size.x - cut.offset.x, 0.0f, cut.stored.width);
            cut.stored.height = std::clamp(cut.size.y - cut.offset.y, 0.0f, cut.stored.height);
            const Rect cell = Rect::at({box.x + x, box.y + y}, size);
            picture(cut, cell);
        }
    }
}

void Painter::stroke(const Perimeter& perimeter, Stroke stroke) {
    if (stroke.width <= 0) return;
    const Perimeter edge = transformed(perimeter, state_.transform);
    // A stroke that is thinner than a pixel is drawn fainter instead.
    const float width = stroke.width * state_.scale();
    const float reach = std::max(width / 2, halfPixel);
    const Pixel color = shade(stroke.color.withAlpha(stroke.color.a * std::min(width, 1.0f)));
    // Four outlines, centred on the perimeter: clear, full, full, clear. A stroke 4 pixels wide
    // has them at -2.5, -1.5, 1.5 and 2.5 pixels. At one pixel or less the two full ones coincide,
    // and only the fades are left.
    const std::array rings{ringOf(grown(edge, -reach - halfPixel), {}), ringOf(grown(edge, halfPixel - reach), color),
                           ringOf(grown(edge, reach - halfPixel), color), ringOf(grown(edge, reach + halfPixel), {})};
    for (std::size_t i = 1; i < rings.size(); ++i) canvas_.band(plain(), rings[i - 1], rings[i]);
}

void Painter::line(Vec2 from, Vec2 to, Stroke stroke) {
    const float length = (to - from).length();
    // At least one pixel wide, with the alpha lowered to match below. At a scale of 2, a width of
    // 0.25 becomes 0.5 at half the alpha.
    const float width = std::max(stroke.width, 1 / state_.scale());
    // A line without length has no direction to set its sides off from. The width serves as
    // margin, because the box round the two ends may be flat.
    if (length == 0 || !shows(Rect::at(from, {}).united(Rect::at(to, {})), width)) return;
    const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * (width / 2 / length);
    const Perimeter perimeter{from - side, to - side, to + side, from + side};
    const Pixel color = shade(stroke.color.withAlpha(stroke.color.a * stroke.width / width));
    smoothPolygon(plain(), perimeter, ringOf(perimeter, color), halfPixel);
}

}  // namespace crag
