#pragma once

#include "platform/display/Group.hpp"

namespace crag {

/// Picks a whole number from 0 to 100. Its origin is the top-left corner of a box as high as its handle.
class Slider final : public Group {
public:
    static constexpr int maximum = 100;
    static constexpr float handleSize = 64;

    Slider(Stage& stage, float width, int value);

    int value() const { return value_; }

    /// Does not send `changed`.
    void setValue(int value);

    /// The player has moved it to another value.
    Signal<int> changed;

private:
    bool follow(const Touch& touch);
    float travel() const { return width_ - handleSize; }

    float width_;
    int value_ = 0;
    float grip_ = 0;  ///< From the handle's centre to the finger.
    Ref<Node> filled_;
    Ref<Node> handle_;
};

}  // namespace crag
