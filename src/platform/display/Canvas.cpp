/*
 * Turns polygons and rings into indexed triangles and sends them to SDL in batches that share one
 * brush. Fans and bands both go through `append`, which flushes the waiting batch when the brush
 * changes; `flush` then draws what has gathered and empties it. The clips form a stack whose first
 * entry is the whole target, and a change of clip flushes first. So each `pushClip` needs its
 * `popClip`, and the pop is also what sends the triangles gathered inside it.
 */
#include "platform/display/Canvas.hpp"

#include <algorithm>
#include <ranges>

#include <SDL.h>

namespace crag {
namespace {

/// What is drawn on keeps its own opacity, unless it is painted over.
SDL_BlendMode blendMode(const Brush& brush) {
    // Colours arrive premultiplied, so the source is not scaled by its alpha again. Multiplying
    // keeps the target's alpha: source alpha times its own, plus its own times the rest, gives it
    // back unchanged.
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

}  // namespace

// Clamps alpha and levels, then scales each level by alpha and rounds to the nearest byte. A level
// of 0.5 at alpha 0.5 gives 64, and `byte(1)` gives the alpha itself, 128.
Pixel premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [alpha](float level) {
        return static_cast<std::uint8_t>(std::clamp(level, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void Canvas::clear(Color color) {
    fill(premultiplied(color));
}

void Canvas::fill(Pixel color) {
    SDL_SetRenderDrawColor(gpu_->renderer(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(gpu_->renderer());
}

void Canvas::pushClip(Rect pixels) {
    // Edges are rounded to whole pixels and cut to the current clip, so a nested clip can only
    // shrink. Clips that do not meet give a size of 0 rather than a negative one.
    const float left = std::max(clip().x, std::round(pixels.x));
    const float top = std::max(clip().y, std::round(pixels.y));
    const float right = std::min(clip().right(), std::round(pixels.right()));
    const float bottom = std::min(clip().bottom(), std::round(pixels.bottom()));
    // The waiting triangles belong to the old clip and must be drawn before it changes.
    flush();
    clips_.push_back({left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)});
    applyClip();
}

void Canvas::popClip() {
    flush();
    clips_.pop_back();
    applyClip();
}

void Canvas::applyClip() {
    const auto [x, y, width, height] = clip();
    const SDL_Rect area{static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
    // A clip equal to the whole target switches clipping off.
    SDL_RenderSetClipRect(gpu_->renderer(), clip() == clips_.front() ? nullptr : &area);
}

bool Canvas::shows(const Rect& pixels) const {
    // The comparisons are strict, so a box that merely touches the clip's edge does not count as
    // shown.
    return std::max(pixels.x, clip().x) < std::min(pixels.right(), clip().right()) &&
           std::max(pixels.y, clip().y) < std::min(pixels.bottom(), clip().bottom());
}

bool Canvas::coversAll(const Brush& brush, std::span<const Vertex> corners) const {
    if (brush.image || !brush.opaque || brush.blend != Blend::normal || corners.size() != 4) return false;
    // `fill` ignores the clip, so it may stand in for the polygon only while nothing is clipped
    // away.
    if (clip() != clips_.front()) return false;
    const auto [left, right] =
        std::ranges::minmax(corners | std::views::transform([](const Vertex& v) { return v.position.x; }));
    const auto [top, bottom] =
        std::ranges::minmax(corners | std::views::transform([](const Vertex& v) { return v.position.y; }));
    // Each corner must lie on an extreme of both x and y, which rules out turned or slanted
    // shapes.
    const bool upright = std::ranges::all_of(corners, [&](const Vertex& corner) {
        const Vec2 at = corner.position;
        return (at.x == left || at.x == right) && (at.y == top || at.y == bottom);
    });
    const bool evenColour =
        std::ranges::all_of(corners, [&](const Vertex& corner) { return corner.color == corners.front().color; });
    const Rect& all = clips_.front();
    return upright && evenColour && left <= all.x && top <= all.y && right >= all.right() && bottom >= all.bottom();
}

void Canvas::fan(const Brush& brush, std::span<const Vertex> corners) {
    // What lies under a plain fill of the whole target can never show. Clearing is much quicker than filling.
    if (coversAll(brush, corners)) {
        // The waiting batch is dropped undrawn.
        vertices_.clear();
        indices_.clear();
        return fill(corners.front().color);
    }
    const int first = append(brush, corners);
    // Each triangle starts at the first corner, which is why the polygon must be convex. Five
    // corners from index 10 give 10-11-12, 10-12-13 and 10-13-14.
    for (int i = 2; i < std::ssize(corners); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void Canvas::band(const Brush& brush, std::span<const Vertex> inner, std::span<const Vertex> outer) {
    const int in = append(brush, inner);
    const int out = append(brush, outer);
    // Both rings share a brush, so the second `append` cannot flush the first away, and the
    // difference is the length of the inner ring.
    const int count = out - in;
    for (int i = 0; i < count; ++i) {
        // Wraps round to close the ring. With four corners each, from index 0, the last step joins
        // 3-7-4 and 3-4-0.
        const int next = (i + 1) % count;
        indices_.insert(indices_.end(), {in + i, out + i, out + next, in + i, out + next, in + next});
    }
}

int Canvas::append(const Brush& brush, std::span<const Vertex> vertices) {
    // This comes before `brush_` is replaced, because `flush` draws with the old one. Indices
    // start at 0 again afterwards.
    if (brush != brush_) flush();
    brush_ = brush;
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    return first;
}

void Canvas::flush() {
    if (indices_.empty()) return;
    SDL_Texture* texture = brush_.image ? brush_.image->texture() : nullptr;
    // SDL takes the blend mode from the texture when there is one, and from the renderer
    // otherwise.
    if (texture) {
        SDL_SetTextureBlendMode(texture, blendMode(brush_));
    } else {
        SDL_SetRenderDrawBlendMode(gpu_->renderer(), blendMode(brush_));
    }
    const Vertex& first = vertices_.front();
    // SDL reads positions, colours and texels straight out of the vertices, one `Vertex` apart.
    // `Pixel` must therefore keep the byte layout of `SDL_Color`.
    SDL_RenderGeometryRaw(gpu_->renderer(), texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.texel.x,
                          sizeof(Vertex), static_cast<int>(vertices_.size()), indices_.data(),
                          static_cast<int>(indices_.size()), sizeof(int));
    vertices_.clear();
    indices_.clear();
}

}  // namespace crag
