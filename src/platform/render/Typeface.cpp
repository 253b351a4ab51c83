/*
 * Reads a font through FreeType, and measures and draws its characters. Measures come in font
 * units, which inEms turns into fractions of the type size. print scales the outline itself and
 * has the rasteriser pass its spans to addSpans. It works in the face's one glyph slot, so two
 * threads must not print with the same Typeface at once.
 */
#include "platform/render/Typeface.hpp"

#include <span>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "platform/base/Error.hpp"

namespace crag {
namespace {

/// The rasteriser takes its coordinates in 64ths of a pixel.
FT_Pos fine(float pixels) {
    // Rounds to the nearest step: 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

void addSpans(int y, int count, const FT_Span* spans, void* page) {
    for (const FT_Span& span : std::span(spans, count)) {
        for (Pixel& pixel : std::span(&static_cast<Bitmap*>(page)->at(span.x, y), span.len)) {
            // Characters may overlap: 200 with 100 added stops at 255.
            const auto level = static_cast<std::uint8_t>(std::min(pixel.a + span.coverage, 255));
            pixel = {level, level, level, level};
        }
    }
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) : library_(nullptr, FT_Done_FreeType) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) library_.reset(library);
    // Fonts without outlines are refused, as print and the measures depend on them. If this
    // throws, library_ still frees the face.
    if (!library_ || FT_New_Face(library, file.c_str(), 0, &face_) != 0 || !FT_IS_SCALABLE(face_)) {
        throw Error("Cannot read the font " + file.string());
    }
}

float Typeface::inEms(long fontUnits) const {
    return static_cast<float>(fontUnits) / face_->units_per_EM;
}

bool Typeface::has(char32_t character) const {
    // Index 0 stands for a missing glyph.
    return FT_Get_Char_Index(face_, character) != 0;
}

float Typeface::advance(char32_t character) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &advance);
    return inEms(advance);
}

float Typeface::kerning(char32_t left, char32_t right) const {
    FT_Vector shift{};
    FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_UNSCALED, &shift);
    return inEms(shift.x);
}

float Typeface::ascent() const {
    return inEms(face_->ascender);
}

float Typeface::lineHeight() const {
    return inEms(face_->height);
}

void Typeface::print(char32_t character, Vec2 pen, float size, Bitmap& page) const {
    if (FT_Load_Char(face_, character, FT_LOAD_NO_SCALE) != 0) return;
    FT_Outline& outline = face_->glyph->outline;
    for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
        // Font outlines have y upward and the page downward, hence the minus. With 2048 units to
        // an em and size 16, a point at 1024 lies 8 pixels above the pen.
        point = {fine(pen.x + inEms(point.x) * size), fine(pen.y - inEms(point.y) * size)};
    }
    // Direct mode sends spans to the callback instead of a target bitmap. The clip box keeps them
    // on the page, as addSpans does no check of its own.
    FT_Raster_Params raster{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                            .gray_spans = addSpans,
                            .user = &page,
                            .clip_box = {0, 0, page.width, page.height}};
    FT_Outline_Render(library_.get(), &outline, &raster);
}

}  // namespace crag
