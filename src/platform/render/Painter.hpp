#pragma once

#include "platform/display/Canvas.hpp"
#include "platform/display/Paint.hpp"
#include "platform/render/Perimeter.hpp"

namespace crag {

/// Turns what one node shows, given in its own coordinates, into triangles. Edges are smoothed by a rim that fades out
/// over one pixel. Upright boxes get none, so that those which abut leave no seam.
class Painter {
public:
    Painter(Canvas& canvas, const DrawState& state) : canvas_(canvas), state_(state) {}

    bool shows(const Rect& box, float margin = 0) const;

    /// Stretches the untrimmed picture over the box.
    void picture(const Picture& picture, const Rect& box);

    /// `texels` is the part of the image to show, from 0 to 1.
    void image(const GpuImage& image, const Rect& texels, const Rect& box, bool opaque = false);

    /// `box` is the one round the perimeter. A pattern fills the whole of it.
    void fill(const Perimeter& perimeter, const Rect& box, const Fill& fill);
    void stroke(const Perimeter& perimeter, Stroke stroke);
    void line(Vec2 from, Vec2 to, Stroke stroke);

private:
    using Ring = std::vector<Vertex>;

    void fillLinear(const Perimeter& perimeter, const Rect& box, const Gradient& gradient);
    void fillRadial(const Perimeter& perimeter, const Rect& box, const RadialGradient& gradient);
    /// From the box's centre out along each spoke, and past the gradient's end to the tips when `toEdge`, which are
    /// then on the shape's edge and smoothed.
    void fillRadialSpokes(const Perimeter& spokes, const Rect& box, const RadialGradient& gradient, bool toEdge);
    void fillPattern(const Rect& box, const Pattern& pattern);

    /// Draws a convex polygon, whose rim starts `inset` pixels inside it.
    void smoothPolygon(Brush brush, const Perimeter& perimeter, Ring corners, float inset);
    Brush plain(bool opaque = false) const { return {nullptr, state_.blend, opaque && state_.color.a >= 1}; }
    Pixel shade(Color color) const { return premultiplied(color * state_.color); }

    Canvas& canvas_;
    DrawState state_;
};

}  // namespace crag
