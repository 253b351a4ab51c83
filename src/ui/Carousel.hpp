#pragma once

#include <vector>

#include "platform/display/Group.hpp"

namespace crag {

/// One picture in the middle, with those before it stacked small on the left and those after it on the right. A swipe
/// on the middle one moves them on by one. Its origin is the left end of the line on which they stand.
class Carousel final : public Group {
public:
    /// Takes the pictures out of their groups. The first begins in the middle.
    Carousel(Stage& stage, float width, float pictureWidth, std::vector<Ref<Node>> pictures);

    /// Counted from 0.
    int middle() const { return middle_; }

private:
    void listenForSwipe();
    void step(int direction);

    /// Where the stack on the left (-1) or on the right (1) stands.
    float stackX(int side) const;

    float width_;
    float pictureWidth_;
    std::vector<Ref<Node>> pictures_;
    int middle_ = 0;
    Handle listening_;
};

}  // namespace crag
