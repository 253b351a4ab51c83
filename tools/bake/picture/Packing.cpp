/*
 * Searches for the best layout by trying many widths. Each try packs all the rectangles into a
 * room of that width and the full height, and the cheapest result is kept, measured by the extent
 * really used and not by the room.
 */
#include "bake/picture/Packing.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace crag::bake {
namespace {

std::optional<Packing> packWithin(Size room, std::span<const Size> sizes, int margin) {
    std::vector<stbrp_rect> boxes;
    for (const Size size : sizes) boxes.push_back({.w = size.width + 2 * margin, .h = size.height + 2 * margin});

    stbrp_context packer;
    // With a node for every pixel of width, stb_rect_pack need not round the widths up.
    std::vector<stbrp_node> skyline(room.width);
    stbrp_init_target(&packer, room.width, room.height, skyline.data(), room.width);
    if (!stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()))) return std::nullopt;

    Packing packing;
    for (const auto& box : boxes) {
        // Takes the margin off again: a 10 x 6 rectangle with margin 2 was packed as 14 x 10, and
        // at the corner its place is (2, 2).
        packing.places.push_back({box.x + margin, box.y + margin, box.w - 2 * margin, box.h - 2 * margin});
        packing.size = {std::max(packing.size.width, box.x + box.w), std::max(packing.size.height, box.y + box.h)};
    }
    return packing;
}

/// The area, with a little extra for long sides, so that a block wins over a strip.
int cost(Size size) {
    // A block of 100 x 100 costs 10500, but a strip of 400 x 25 with the same area costs 18000.
    const int longest = std::max(size.width, size.height);
    return size.width * size.height + longest * longest / 20;
}

}  // namespace

Packing pack(std::span<const Size> sizes, int margin, int longestSide) {
    constexpr int widthStep = 4;
    std::optional<Packing> best;
    for (int width = longestSide; width > 0; width -= widthStep) {
        auto tried = packWithin({width, longestSide}, sizes, margin);
        if (tried && (!best || cost(tried->size) < cost(best->size))) best = std::move(tried);
    }
    if (!best) throw std::runtime_error(fmt::format("the frames do not fit on a sheet of {0} x {0}", longestSide));
    return *best;
}

}  // namespace crag::bake
