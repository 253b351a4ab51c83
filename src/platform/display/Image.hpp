/*
 * Shows a picture, stretched to the pose's size if one is set, with an optional stroke.
 */
#pragma once

#include "platform/display/Node.hpp"
#include "platform/display/Paint.hpp"

namespace crag {

/// Shows one picture.
class Image : public Node {
public:
    Image(Stage& stage, const Picture& picture) : Node(stage), picture_(picture) {}

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture) { picture_ = picture; }

    /// Round the picture's box.
    void setStroke(Stroke stroke) { stroke_ = stroke; }

    void draw(Canvas& canvas, const DrawState& state) override;

protected:
    // Used only while the pose sets no size, so a new picture may then change the box.
    Vec2 contentSize() const override { return picture_.size; }

private:
    Picture picture_;
    Stroke stroke_;
};

}  // namespace crag
