#pragma once

#include <vector>

#include "platform/base/Geometry.hpp"

namespace crag {

/// The part of a screen that opaque boxes hide, as they are added. A box covers the points from its left and top
/// edges up to, but not including, its right and bottom ones, as a pixel's centre is covered when drawn.
class Cover {
public:
    /// Empties the cover, which keeps boxes only as far as they lie on the screen. Its memory is kept for the next.
    void restart(const Rect& screen);

    void add(const Rect& box);

    /// Appends what the cover leaves of `box`, in boxes that do not overlap. Nothing, if it hides the whole.
    void uncovered(const Rect& box, std::vector<Rect>& parts) const;

    bool hides(const Rect& box) const;

private:
    /// A range of cells of the grid, their edges included.
    struct Cells {
        int left, right, top, bottom;
    };

    Cells cellsUnder(const Rect& onScreen) const;
    /// The boxes that reach into `box`, cut to it. They last until the next search.
    const std::vector<Rect>& within(const Rect& box) const;

    Rect screen_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Rect> boxes_;
    /// For each cell of a coarse grid over the screen, the boxes that reach into it.
    std::vector<std::vector<int>> cells_;

    // Room for searching, kept so that a search needs no memory of its own.
    mutable std::vector<Rect> found_;
    mutable std::vector<float> edges_;
    /// Of each box, the last search that found it, so that a box under many cells is found once.
    mutable std::vector<int> lastSearch_;
    mutable int search_ = 0;
};

}  // namespace crag
