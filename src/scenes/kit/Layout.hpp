#pragma once

#include "platform/display/Group.hpp"

namespace crag {

/// Sets the group's children side by side, each at its own height, and makes its anchor a point of the whole row.
inline void arrangeInRow(Group& row, float gap) {
    float left = 0;
    for (const auto& child : row.children()) {
        const Rect bounds = child->bounds();
        child->setX(child->x() + left - bounds.x);
        left += bounds.width + gap;
    }
    row.anchorChildren();
}

}  // namespace crag
