// What a painter paints on. Places and lengths are base pixels, whatever the canvas's resolution.
#pragma once

#include <functional>
#include <vector>

#include "bake/paint/kit/Colour.hpp"
#include "bake/picture/Image.hpp"

namespace crag::bake::paint {

/// Gives the colour at a place.
using Shader = std::function<Colour(Vec)>;

/// Every stroke goes over what is there.
class Canvas {
public:
    Canvas(Size size, int scale);

    Vec centre() const { return {size_.width / 2.0, size_.height / 2.0}; }

    /// How much of a pixel a shape covers whose edge is `outside` away; negative inside the shape.
    double cover(double outside) const { return progress(outside * scale_, 0.6, -0.6); }

    void fill(const Shader& shader);
    /// Shades the square within `reach` of `centre`. The shader is given places relative to the centre.
    void fillAround(Vec centre, double reach, const Shader& shader);

    void disc(Vec centre, double radius, Colour colour);
    void glow(Vec centre, double radius, Colour colour);
    void ring(Vec centre, double radius, double width, Colour colour);
    /// With round ends, and tapering if the radii differ.
    void line(Vec from, Vec to, double fromRadius, double toRadius, Colour colour);
    /// The artwork is as large as the canvas.
    void draw(const Artwork& artwork);

    /// Thins out what lies within `width` of the border, so that the frame cuts nothing off with a hard edge.
    void fadeBorder(double width);

    Image image() const;

private:
    Vec placeOf(int column, int row) const { return Vec{column + 0.5, row + 0.5} / scale_; }

    Size size_;
    int scale_;
    Size grid_;
    std::vector<Colour> pixels_;
};

}  // namespace crag::bake::paint
