/*
 * Loads a drawing with librsvg, draws it through cairo onto a surface in memory and copies the
 * result into an Image. Cairo stores colours multiplied by their alpha and Image does not, so each
 * pixel is converted on the way.
 */
#include "bake/picture/Svg.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace crag::bake {
namespace {

// The release function is part of the type, so each handle frees itself on every way out,
// exceptions included.
template <typename T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// Takes over the error and frees it once its message has been copied into the exception.
[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "the drawing cannot be rendered");
}

Pixel fromPremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    // A clear pixel has no colour to recover, and its alpha would be a divisor of 0.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 =
        // 128.
        return static_cast<std::uint8_t>(std::min((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha, 255U));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Image fromSurface(cairo_surface_t* surface, Size size) {
    // Cairo may hold back drawing until the flush, which must precede any direct reading of the
    // pixels.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface));
        std::transform(row, row + size.width, &image.at(0, y), fromPremultiplied);
    }
    return image;
}

}  // namespace

Image renderSvg(const std::filesystem::path& file, Size size, int scale) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_file(std::filesystem::absolute(file).c_str(), &error));
    if (!drawing) fail(error);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width * scale, size.height * scale));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Scaling the context and not the finished pixels keeps the twin sharp. The viewport stays in
    // the drawing's own units.
    cairo_scale(context.get(), scale, scale);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    if (!rsvg_handle_render_document(drawing.get(), context.get(), &viewport, &error)) fail(error);
    return fromSurface(surface.get(), size * scale);
}

}  // namespace crag::bake
