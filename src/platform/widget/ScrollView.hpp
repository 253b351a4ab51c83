#pragma once

#include <optional>

#include "platform/display/Group.hpp"

namespace crag {

/// A window on content that moves up and down, by the wheel or by a drag that none of the content consumes. Its origin,
/// and that of the content, is the top-left corner.
class ScrollView final : public Group {
public:
    /// `bottomPadding` is empty space below the content.
    ScrollView(Stage& stage, Vec2 size, float bottomPadding = 0);

    Group& content() const { return *content_; }

    /// How much of the content is above the top edge.
    float offset() const { return -content_->y(); }

    /// Lets it scroll as if the content were at least this high.
    void setScrollHeight(float height) { scrollHeight_ = height; }

    void scrollTo(float offset, Millis time, Scope::Action then = {});
    void scrollToTop(Millis time, Scope::Action then = {}) { scrollTo(0, time, std::move(then)); }
    void scrollToBottom(Millis time, Scope::Action then = {}) { scrollTo(lastOffset(), time, std::move(then)); }

    Rect box() const override { return Rect::at({}, size_); }

private:
    struct Drag {
        int finger;
        float y;
        float offsetLastFrame;
    };

    float lastOffset() const;
    void moveBy(float distance);
    bool follow(const Touch& touch);
    bool isFrontmostAt(Vec2 point);
    void turn(const Wheel& wheel);
    void glide();

    Vec2 size_;
    float bottomPadding_;
    float scrollHeight_ = 0;
    Ref<Group> content_;
    Handle scrolling_;
    std::optional<Drag> drag_;
    float speed_ = 0;  ///< Units a frame.
};

}  // namespace crag
