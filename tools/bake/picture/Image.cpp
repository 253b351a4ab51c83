/*
 * Copies rectangles of pixels out of and into images. Cutting checks its area first, whereas
 * pasting needs a caller who has left room for the piece and its extrusion on every side.
 */
#include "bake/picture/Image.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace crag::bake {

Image Image::cut(Area area) const {
    const bool inside =
        area.x >= 0 && area.y >= 0 && area.x + area.width <= width() && area.y + area.height <= height();
    if (!inside || area.width <= 0 || area.height <= 0) {
        throw std::runtime_error(fmt::format("{} x {} at ({}, {}) is no part of a picture of {} x {}", area.width,
                                             area.height, area.x, area.y, width(), height()));
    }
    Image piece(area.size());
    for (int y = 0; y < area.height; ++y) std::copy_n(&at(area.x, area.y + y), area.width, &piece.at(0, y));
    return piece;
}

void Image::paste(const Image& piece, int x, int y, int extrusion) {
    for (int row = -extrusion; row < piece.height() + extrusion; ++row) {
        for (int column = -extrusion; column < piece.width() + extrusion; ++column) {
            // With a piece 10 wide and an extrusion of 2, columns -2 and -1 repeat column 0, and
            // columns 10 and 11 repeat column 9.
            at(x + column, y + row) =
                piece.at(std::clamp(column, 0, piece.width() - 1), std::clamp(row, 0, piece.height() - 1));
        }
    }
}

Artwork Artwork::cut(Area area) const {
    // An area of 10 x 5 at (3, 4) is 20 x 10 at (6, 8) in the twin.
    return {base.cut(area), twin ? std::optional(twin->cut(area * twinScale)) : std::nullopt};
}

}  // namespace crag::bake
