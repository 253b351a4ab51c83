/*
 * Holds a grid of premultiplied colours and blends strokes into it. Shapes end in fillAround,
 * which calls a shader for each pixel of a square; the shader works out coverage from the distance
 * to its edge. Only image() turns the grid into bytes, so rounding happens once, however many
 * strokes overlap.
 */
#include "bake/paint/kit/Canvas.hpp"

namespace crag::bake::paint {
namespace {

Pixel toPixel(Colour colour) {
    constexpr double faintest = 2.0 / 255;  // Nobody sees less, and it would keep a frame from being trimmed.
    if (colour.alpha < faintest) return {};
    const auto byte = [](double share) { return static_cast<std::uint8_t>(std::clamp(share, 0.0, 1.0) * 255 + 0.5); };
    // Pixels are not premultiplied: white * 0.5 comes out as 255, 255, 255, 128.
    const Colour plain = colour * (1 / colour.alpha);
    return {byte(plain.red), byte(plain.green), byte(plain.blue), byte(colour.alpha)};
}

Colour toColour(Pixel pixel) {
    return rgb(pixel.red << 16 | pixel.green << 8 | pixel.blue) * (pixel.alpha / 255.0);
}

}  // namespace

Canvas::Canvas(Size size, int scale)
    : size_(size), scale_(scale), grid_(size * scale), pixels_(static_cast<std::size_t>(grid_.width) * grid_.height) {}

void Canvas::fill(const Shader& shader) {
    fillAround({}, std::max(size_.width, size_.height), shader);
}

void Canvas::fillAround(Vec centre, double reach, const Shader& shader) {
    const auto index = [&](double place, int limit) { return std::clamp(static_cast<int>(place * scale_), 0, limit); };
    // The bounds are exclusive and truncated, hence the wider margin on this side: centre 16 and
    // reach 8 give columns 7 to 25 at scale 1.
    const int right = index(centre.x + reach + 2, grid_.width);
    const int bottom = index(centre.y + reach + 2, grid_.height);
    for (int row = index(centre.y - reach - 1, grid_.height); row < bottom; ++row) {
        for (int column = index(centre.x - reach - 1, grid_.width); column < right; ++column) {
            Colour& pixel = pixels_[row * grid_.width + column];
            pixel = shader(placeOf(column, row) - centre).over(pixel);
        }
    }
}

void Canvas::disc(Vec centre, double radius, Colour colour) {
    line(centre, centre, radius, radius, colour);
}

void Canvas::glow(Vec centre, double radius, Colour colour) {
    fillAround(centre, radius, [&](Vec at) { return colour * smooth(at.length(), radius, 0); });
}

void Canvas::ring(Vec centre, double radius, double width, Colour colour) {
    fillAround(centre, radius + width,
               [&](Vec at) { return colour * cover(std::abs(at.length() - radius) - width / 2); });
}

void Canvas::line(Vec from, Vec to, double fromRadius, double toRadius, Colour colour) {
    const Vec span = to - from;
    const double thickest = std::max(fromRadius, toRadius);
    // A line of no width would still show, as cover(0) is a half.
    if (thickest <= 0) return;
    fillAround(from + span / 2, span.length() / 2 + thickest, [&](Vec at) {
        const Vec offset = at + span / 2;
        // The tiny addend prevents 0 / 0 for a disc, whose ends coincide.
        const double along = progress(offset.dot(span), 0, span.dot(span) + 1e-9);
        return colour * cover((offset - span * along).length() - std::lerp(fromRadius, toRadius, along));
    });
}

void Canvas::draw(const Artwork& artwork) {
    // Throws if the artwork has no twin and the canvas is not at scale 1.
    const Image& source = scale_ == 1 ? artwork.base : artwork.twin.value();
    fill([&](Vec at) { return toColour(source.at(static_cast<int>(at.x * scale_), static_cast<int>(at.y * scale_))); });
}

void Canvas::fadeBorder(double width) {
    for (int row = 0; row < grid_.height; ++row) {
        for (int column = 0; column < grid_.width; ++column) {
            const Vec at = placeOf(column, row);
            const double inside = std::min({at.x, at.y, size_.width - at.x, size_.height - at.y});
            Colour& pixel = pixels_[row * grid_.width + column];
            // Comes to nought half a pixel in, so `width` must be larger than 0.5. Strokes painted
            // later are not thinned.
            pixel = pixel * smooth(inside, 0.5, width);
        }
    }
}

Image Canvas::image() const {
    Image image(grid_);
    // Writes through a pointer to the first pixel, so Image must store its rows one after another
    // without gaps.
    std::ranges::transform(pixels_, &image.at(0, 0), toPixel);
    return image;
}

}  // namespace crag::bake::paint
