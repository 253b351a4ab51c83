#include "platform/display/Canvas.hpp"

#include <algorithm>
#include <array>
#include <ranges>

#include <SDL.h>

namespace crag {
namespace {

/// What is drawn on keeps its own opacity, unless it is painted over.
SDL_BlendMode blendMode(const Brush& brush) {
    const auto mode = [](SDL_BlendFactor source, SDL_BlendFactor behind, SDL_BlendFactor sourceAlpha) {
        return SDL_ComposeCustomBlendMode(source, behind, SDL_BLENDOPERATION_ADD, sourceAlpha, behind,
                                          SDL_BLENDOPERATION_ADD);
    };
    constexpr SDL_BlendFactor all = SDL_BLENDFACTOR_ONE;
    constexpr SDL_BlendFactor rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    if (brush.blend == Blend::add) return mode(all, all, all);
    if (brush.blend == Blend::multiply) return mode(SDL_BLENDFACTOR_DST_COLOR, rest, SDL_BLENDFACTOR_DST_ALPHA);
    return brush.opaque ? SDL_BLENDMODE_NONE : mode(all, rest, all);
}

struct Edges {
    float left, top, right, bottom;

    Rect rect() const { return {left, top, right - left, bottom - top}; }
};

Edges edgesOf(std::span<const Vertex> vertices) {
    const auto [left, right] =
        std::ranges::minmax(vertices | std::views::transform([](const Vertex& v) { return v.position.x; }));
    const auto [top, bottom] =
        std::ranges::minmax(vertices | std::views::transform([](const Vertex& v) { return v.position.y; }));
    return {left, top, right, bottom};
}

/// From `from` at 0 to `to` at 1, and exactly those at the ends.
Vec2 mix(Vec2 from, Vec2 to, Vec2 share) {
    const auto one = [](float a, float b, float t) { return t == 0 ? a : t == 1 ? b : a + (b - a) * t; };
    return {one(from.x, to.x, share.x), one(from.y, to.y, share.y)};
}

/// How far `at` lies from `from` to `to`, and exactly 0 or 1 at the ends.
float shareOf(float at, float from, float to) {
    return at == from ? 0 : at == to ? 1 : (at - from) / (to - from);
}

/// The driver may round a corner to the nearest 256th of a pixel, and so move it this far.
constexpr float rounding = 1.0f / 256;

}  // namespace

Pixel premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [alpha](float level) {
        return static_cast<std::uint8_t>(std::clamp(level, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void Canvas::restart(Vec2 pixels) {
    clips_.assign({Rect::at({}, pixels)});
    clipApplied_.reset();
}

void Canvas::clear(Color color) {
    clearTo(premultiplied(color));
}

void Canvas::clearTo(Pixel color) {
    shapes_.clear();
    shapeVertices_.clear();
    shapeIndices_.clear();
    background_ = color;
}

void Canvas::pushClip(Rect pixels) {
    const float left = std::max(clip().x, std::round(pixels.x));
    const float top = std::max(clip().y, std::round(pixels.y));
    const float right = std::min(clip().right(), std::round(pixels.right()));
    const float bottom = std::min(clip().bottom(), std::round(pixels.bottom()));
    clips_.push_back({left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)});
}

void Canvas::popClip() {
    clips_.pop_back();
    if (clips_.size() == 1) finish();
}

bool Canvas::shows(const Rect& pixels) const {
    return std::max(pixels.x, clip().x) < std::min(pixels.right(), clip().right()) &&
           std::max(pixels.y, clip().y) < std::min(pixels.bottom(), clip().bottom());
}

std::optional<Canvas::Box> Canvas::boxOf(std::span<const Vertex> corners) {
    if (corners.size() != 4) return std::nullopt;
    const Edges edges = edgesOf(corners);
    if (edges.left >= edges.right || edges.top >= edges.bottom) return std::nullopt;
    // By whether they lie on the right and on the bottom.
    std::array<const Vertex*, 4> at{};
    for (const Vertex& corner : corners) {
        const bool right = corner.position.x == edges.right;
        const bool bottom = corner.position.y == edges.bottom;
        const bool onCorner = (right || corner.position.x == edges.left) && (bottom || corner.position.y == edges.top);
        if (!onCorner || corner.color != corners.front().color) return std::nullopt;
        at[right + 2 * bottom] = &corner;
    }
    if (std::ranges::find(at, nullptr) != at.end()) return std::nullopt;
    const auto [topLeft, topRight, bottomLeft, bottomRight] = at;
    const bool spreadWithoutTurning =
        topLeft->texel.x == bottomLeft->texel.x && topRight->texel.x == bottomRight->texel.x &&
        topLeft->texel.y == topRight->texel.y && bottomLeft->texel.y == bottomRight->texel.y;
    if (!spreadWithoutTurning) return std::nullopt;
    return Box{edges.rect(), topLeft->texel, bottomRight->texel, topLeft->color};
}

bool Canvas::coversAll(const Shape& shape) const {
    if (!shape.box || shape.brush.image || !shape.brush.hides() || shape.clip != clips_.front()) return false;
    const Rect& all = clips_.front();
    const Rect& box = shape.box->pixels;
    return box.x <= all.x && box.y <= all.y && box.right() >= all.right() && box.bottom() >= all.bottom();
}

void Canvas::fan(const Brush& brush, std::span<const Vertex> corners) {
    if (const auto box = boxOf(corners)) {
        Shape shape{.brush = brush, .clip = clip(), .bounds = box->pixels, .box = box};
        // Clearing is much quicker than filling.
        if (coversAll(shape)) return clearTo(box->color);
        shapes_.push_back(std::move(shape));
        return;
    }
    const int shape = openShape(brush, corners);
    for (int i = 2; i < std::ssize(corners); ++i) shapeIndices_.insert(shapeIndices_.end(), {0, i - 1, i});
    closeShape(shape);
}

void Canvas::band(const Brush& brush, std::span<const Vertex> inner, std::span<const Vertex> outer) {
    const int shape = openShape(brush, inner);
    shapeVertices_.insert(shapeVertices_.end(), outer.begin(), outer.end());
    const int count = static_cast<int>(inner.size());
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        shapeIndices_.insert(shapeIndices_.end(), {i, count + i, count + next, i, count + next, next});
    }
    closeShape(shape);
}

int Canvas::openShape(const Brush& brush, std::span<const Vertex> vertices) {
    shapes_.push_back({.brush = brush,
                       .clip = clip(),
                       .firstVertex = static_cast<int>(shapeVertices_.size()),
                       .firstIndex = static_cast<int>(shapeIndices_.size())});
    shapeVertices_.insert(shapeVertices_.end(), vertices.begin(), vertices.end());
    return static_cast<int>(shapes_.size()) - 1;
}

void Canvas::closeShape(int index) {
    Shape& shape = shapes_[index];
    shape.vertexCount = static_cast<int>(shapeVertices_.size()) - shape.firstVertex;
    shape.indexCount = static_cast<int>(shapeIndices_.size()) - shape.firstIndex;
    if (shape.vertexCount == 0) return shapes_.pop_back();
    shape.bounds = edgesOf(std::span(shapeVertices_).subspan(shape.firstVertex, shape.vertexCount)).rect();
}

void Canvas::finish() {
    hideWhatIsCovered();
    if (background_) {
        applyClip(clips_.front());
        SDL_SetRenderDrawColor(gpu_->renderer(), background_->r, background_->g, background_->b, background_->a);
        SDL_RenderClear(gpu_->renderer());
    }
    for (const Shape& shape : shapes_) {
        if (!shape.hidden) draw(shape);
    }
    flush();
    applyClip(clips_.front());
    shapes_.clear();
    shapeVertices_.clear();
    shapeIndices_.clear();
    parts_.clear();
    background_.reset();
}

void Canvas::hideWhatIsCovered() {
    Cover& cover = cover_;
    cover.restart(clips_.front());
    for (Shape& shape : shapes_ | std::views::reverse) {
        const Rect shown = shape.bounds.intersected(shape.clip);
        if (shown.isEmpty()) {
            shape.hidden = true;
        } else if (shape.box) {
            const auto first = static_cast<int>(parts_.size());
            cover.uncovered(shown, parts_);
            const int count = static_cast<int>(parts_.size()) - first;
            const bool whole = count == 1 && parts_.back() == shown;
            if (whole) parts_.pop_back();
            shape.hidden = count == 0;
            if (!whole && count > 0) shape.cut = {first, count};
            if (shape.brush.hides()) cover.add(shown);
        } else {
            const Rect reach{shown.x - rounding, shown.y - rounding, shown.width + 2 * rounding,
                             shown.height + 2 * rounding};
            shape.hidden = cover.hides(reach);
        }
    }
}

void Canvas::draw(const Shape& shape) {
    if (shape.brush != brush_ || !clipApplied_ || shape.clip != *clipApplied_) {
        flush();
        brush_ = shape.brush;
        applyClip(shape.clip);
    }
    if (shape.box) {
        if (!shape.cut) return drawBox(*shape.box, shape.box->pixels);
        const auto [first, count] = *shape.cut;
        for (const Rect& part : std::span(parts_).subspan(first, count)) drawBox(*shape.box, part);
        return;
    }
    const int offset = static_cast<int>(vertices_.size());
    const auto vertices = std::span(shapeVertices_).subspan(shape.firstVertex, shape.vertexCount);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (const int index : std::span(shapeIndices_).subspan(shape.firstIndex, shape.indexCount)) {
        indices_.push_back(offset + index);
    }
}

void Canvas::drawBox(const Box& box, const Rect& part) {
    const Rect& whole = box.pixels;
    const auto corner = [&](float x, float y) {
        const Vec2 share{shareOf(x, whole.x, whole.right()), shareOf(y, whole.y, whole.bottom())};
        return Vertex{{x, y}, box.color, mix(box.firstTexel, box.lastTexel, share)};
    };
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {corner(part.x, part.y), corner(part.right(), part.y),
                                       corner(part.right(), part.bottom()), corner(part.x, part.bottom())});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Canvas::applyClip(const Rect& clip) {
    if (clipApplied_ == clip) return;
    clipApplied_ = clip;
    const auto [x, y, width, height] = clip;
    const SDL_Rect area{static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
    SDL_RenderSetClipRect(gpu_->renderer(), clip == clips_.front() ? nullptr : &area);
}

void Canvas::flush() {
    if (indices_.empty()) return;
    SDL_Texture* texture = brush_.image ? brush_.image->texture() : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, blendMode(brush_));
    } else {
        SDL_SetRenderDrawBlendMode(gpu_->renderer(), blendMode(brush_));
    }
    const Vertex& first = vertices_.front();
    SDL_RenderGeometryRaw(gpu_->renderer(), texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.texel.x,
                          sizeof(Vertex), static_cast<int>(vertices_.size()), indices_.data(),
                          static_cast<int>(indices_.size()), sizeof(int));
    vertices_.clear();
    indices_.clear();
}

}  // namespace crag
