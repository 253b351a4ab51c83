/*
 * Keeps opaque boxes, cut to the screen, and works out which parts of another box they leave open.
 * `restart` sizes a grid of cells, `add` lists each box under the cells it reaches, and `within`
 * looks only at the cells under the box in question. `uncovered` slices that box into horizontal
 * bands and subtracts the hiding boxes from each. Searches write to shared room although they are
 * const, so a result of `within` must be used before the next search.
 */
#include "platform/display/Cover.hpp"

#include <utility>

namespace crag {
namespace {

/// The side of a cell of the grid by which boxes are found, in pixels.
constexpr float cellSide = 64;

/// From left to right, without overlaps.
using Spans = std::vector<std::pair<float, float>>;

// Sorting by left end means a span can only join the last one kept. Touching spans join too: 0-4,
// 2-6, 6-8 and 9-10 become 0-8 and 9-10.
Spans merged(Spans spans) {
    std::ranges::sort(spans);
    Spans joined;
    for (const auto& [from, to] : spans) {
        if (!joined.empty() && from <= joined.back().second) {
            joined.back().second = std::max(joined.back().second, to);
        } else {
            joined.emplace_back(from, to);
        }
    }
    return joined;
}

/// What `covered` leaves of the span from `from` to `to`.
Spans rest(float from, float to, const Spans& covered) {
    // `covered` must be sorted and free of overlaps, as `merged` leaves it. From 0 to 10 with 0-8
    // and 9-10 covered, only 8-9 stays open.
    Spans open;
    for (const auto& [left, right] : covered) {
        if (left > from) open.emplace_back(from, left);
        from = std::max(from, right);
    }
    if (from < to) open.emplace_back(from, to);
    return open;
}

}  // namespace

void Cover::restart(const Rect& screen) {
    screen_ = screen;
    // Rounded up so that a partial cell at the edge counts: a width of 800 needs 13 columns.
    columns_ = std::max(1, static_cast<int>(std::ceil(screen.width / cellSide)));
    rows_ = std::max(1, static_cast<int>(std::ceil(screen.height / cellSide)));
    cells_.resize(static_cast<std::size_t>(columns_) * rows_);
    for (std::vector<int>& cell : cells_) cell.clear();
    boxes_.clear();
    lastSearch_.clear();
    // Boxes start with a last search of 0 and the first search is number 1, so none looks found
    // already.
    search_ = 0;
}

Cover::Cells Cover::cellsUnder(const Rect& onScreen) const {
    // The clamp keeps an edge that lies exactly on the screen's right or bottom in the last cell.
    const auto cell = [](float at, int count) { return std::clamp(static_cast<int>(at / cellSide), 0, count - 1); };
    return {cell(onScreen.x - screen_.x, columns_), cell(onScreen.right() - screen_.x, columns_),
            cell(onScreen.y - screen_.y, rows_), cell(onScreen.bottom() - screen_.y, rows_)};
}

void Cover::add(const Rect& box) {
    const Rect onScreen = box.intersected(screen_);
    if (onScreen.isEmpty()) return;
    const int index = static_cast<int>(boxes_.size());
    boxes_.push_back(onScreen);
    lastSearch_.push_back(0);
    const Cells under = cellsUnder(onScreen);
    for (int row = under.top; row <= under.bottom; ++row) {
        for (int column = under.left; column <= under.right; ++column) cells_[row * columns_ + column].push_back(index);
    }
}

const std::vector<Rect>& Cover::within(const Rect& box) const {
    found_.clear();
    const Rect onScreen = box.intersected(screen_);
    if (onScreen.isEmpty()) return found_;
    ++search_;
    const Cells under = cellsUnder(onScreen);
    for (int row = under.top; row <= under.bottom; ++row) {
        for (int column = under.left; column <= under.right; ++column) {
            for (const int index : cells_[row * columns_ + column]) {
                // Marks the box as found by this search, and skips it if an earlier cell had
                // marked it.
                if (std::exchange(lastSearch_[index], search_) == search_) continue;
                if (const Rect part = boxes_[index].intersected(box); !part.isEmpty()) found_.push_back(part);
            }
        }
    }
    return found_;
}

void Cover::uncovered(const Rect& box, std::vector<Rect>& parts) const {
    if (box.isEmpty()) return;
    const std::vector<Rect>& hiding = within(box);
    if (hiding.empty()) return parts.push_back(box);

    // Between any two neighbouring edges, each hiding box lies across the whole band or not in it at all. Bands that
    // are left open alike are joined.
    std::vector<float>& edges = edges_;
    // For a box from 0 to 10 both ways, hidden from 2 to 5 across and 3 to 6 down, the edges are
    // 0, 3, 6 and 10. Four parts result: the full width above, one on each side, and the full
    // width below.
    edges.assign({box.y, box.bottom()});
    for (const Rect& part : hiding) edges.insert(edges.end(), {part.y, part.bottom()});
    std::ranges::sort(edges);
    const auto [end, last] = std::ranges::unique(edges);
    edges.erase(end, last);

    Spans open;
    float openSince = box.y;
    const auto close = [&](float at) {
        for (const auto& [from, to] : open) parts.push_back({from, openSince, to - from, at - openSince});
    };
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const float top = edges[i];
        const float bottom = edges[i + 1];
        Spans covered;
        for (const Rect& part : hiding) {
            if (part.y <= top && part.bottom() >= bottom) covered.emplace_back(part.x, part.right());
        }
        Spans band = rest(box.x, box.right(), merged(std::move(covered)));
        // The same spans stay open, so the current run simply grows taller.
        if (band == open) continue;
        close(top);
        open = std::move(band);
        openSince = top;
    }
    // The last run has no later band to end it.
    close(box.bottom());
}

bool Cover::hides(const Rect& box) const {
    // Spares the slicing when nothing reaches into the box. A box that sticks out of the screen is
    // never hidden, since the cover ends there.
    if (within(box).empty()) return false;
    std::vector<Rect> parts;
    uncovered(box, parts);
    return parts.empty();
}

}  // namespace crag
