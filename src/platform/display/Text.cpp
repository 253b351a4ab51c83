/*
 * Shows text from a bitmap that is printed once and then reused. A change of text makes a new
 * layout and drops the bitmap; draw prints another when there is none for the current scale and
 * device. The layout is in the node's units and the bitmap in pixels, and printedScale_ converts
 * between them.
 */
#include "platform/display/Text.hpp"

#include "platform/display/Fonts.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Painter.hpp"
#include "platform/render/TextLayout.hpp"
#include "platform/render/Typeface.hpp"

namespace crag {
namespace {

/// Room for ink that reaches out of the text's box, as a fraction of the type size.
constexpr float overhang = 0.2f;

/// In pixels. Larger text is stretched.
constexpr float longestPrint = 4000;

// Rounded up to whole pixels: size 32 at scale 2 gives 12.8, so 13.
float marginInPixels(const TextStyle& style, float scale) {
    return std::ceil(style.size * overhang * scale);
}

}  // namespace

Text::Text(Stage& stage, std::string text, TextStyle style)
    : Node(stage), text_(std::move(text)), font_(style.font), style_(style) {
    // The style holds only a view of the name, so it is pointed at the text's own copy; the
    // caller's string may be gone by the next layOut.
    style_.font = font_;
    layOut();
}

Text::~Text() = default;

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Text::layOut() {
    layout_ = std::make_unique<TextLayout>(stage().fonts.layOut(text_, style_));
    printed_.reset();
}

Vec2 Text::contentSize() const {
    return layout_->size;
}

void Text::print(const Canvas& canvas, float scale) {
    const Vec2 margin = Vec2::both(marginInPixels(style_, scale));
    const Vec2 size = layout_->size * scale + margin * 2;
    Bitmap page{static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
    for (const auto& [typeface, character, pen] : layout_->glyphs) {
        // The margin is whole as well, so each baseline falls on a row of pixels.
        const Vec2 onWholeBaseline{pen.x * scale, std::round(pen.y * scale)};
        typeface->print(character, margin + onWholeBaseline, style_.size * scale, page);
    }
    printed_ = std::make_unique<GpuImage>(canvas.gpu(), page);
    printedScale_ = scale;
}

void Text::draw(Canvas& canvas, const DrawState& state) {
    const Vec2 natural = layout_->size;
    // Empty text stops here, before its zero width would be divided by below.
    if (natural.x <= 0 || !Painter(canvas, state).shows(box(), style_.size * overhang)) return;

    DrawState page = state;
    page.transform = state.transform * Transform::of(box().point(anchor::topLeft), 0, size() / natural);
    // Adding the type size leaves room for both margins: text 1960 long at size 40 is printed at
    // 4000 / 2000 = 2 at most.
    const float scale = std::min(page.scale(), longestPrint / (std::max(natural.x, natural.y) + style_.size));
    const bool fits = printed_ && printed_->livesOn(*canvas.gpu()) && std::abs(scale / printedScale_ - 1) < 0.001f;
    if (!fits) print(canvas, scale);

    // Upright text is sharpest with its pixels exactly on those of the screen.
    Vec2& origin = page.transform.origin;
    if (page.isUpright()) origin = {std::round(origin.x), std::round(origin.y)};
    // Uses the scale of the print, which may differ slightly from this frame's when an earlier
    // print is reused.
    const Vec2 corner = Vec2::both(-marginInPixels(style_, printedScale_)) / printedScale_;
    const Vec2 printedSize = printed_->size() / printedScale_;
    if (style_.shadow > 0) {
        constexpr float shadowAlpha = 0.55f;
        DrawState shade = page;
        shade.color = color::black.withAlpha(page.color.a * shadowAlpha);
        Painter(canvas, shade)
            .image(*printed_, {0, 0, 1, 1}, Rect::at(corner + Vec2::both(style_.shadow), printedSize));
    }
    Painter(canvas, page).image(*printed_, {0, 0, 1, 1}, Rect::at(corner, printedSize));
}

}  // namespace crag
