// Plain shapes with smooth edges.
#pragma once

#include <vector>

#include "platform/display/Node.hpp"
#include "platform/display/Paint.hpp"

namespace crag {

/// A filled and stroked shape that spans the node's box.
class Shape : public Node {
public:
    Shape(Stage& stage, Vec2 size, Fill fill, Stroke stroke)
        : Node(stage), size_(size), fill_(std::move(fill)), stroke_(stroke) {}

    void setFill(Fill fill) { fill_ = std::move(fill); }
    void setStroke(Stroke stroke) { stroke_ = stroke; }

protected:
    Vec2 contentSize() const override { return size_; }
    // Rectangles and circles both draw through this and differ only in the radii they pass, which
    // may be unequal across and down.
    void drawRounded(Canvas& canvas, const DrawState& state, Vec2 cornerRadii) const;

private:
    Vec2 size_;
    Fill fill_;
    Stroke stroke_;
};

class Rectangle final : public Shape {
public:
    Rectangle(Stage& stage, Vec2 size, Fill fill = color::white, Stroke stroke = {}, float cornerRadius = 0)
        : Shape(stage, size, std::move(fill), stroke), cornerRadius_(cornerRadius) {}

    void draw(Canvas& canvas, const DrawState& state) override;

private:
    float cornerRadius_;
};

// Drawn as a box whose corner radii are half its size, so it becomes an ellipse if that size is
// not square.
class Circle final : public Shape {
public:
    // The box spans the diameter each way: radius 40 gives 80 by 80.
    Circle(Stage& stage, float radius, Fill fill = color::white, Stroke stroke = {})
        : Shape(stage, Vec2::both(2 * radius), std::move(fill), stroke) {}

    // Turns away points in the corners of the box before the base class makes its own test.
    bool collectHits(Vec2 point, bool parentShown, std::vector<Ref<Node>>& hits) override;
    void draw(Canvas& canvas, const DrawState& state) override;
};

/// Its ends are given in the node's own coordinates.
class Line final : public Node {
public:
    Line(Stage& stage, Vec2 from, Vec2 to, Stroke stroke) : Node(stage), from_(from), to_(to), stroke_(stroke) {}

    // The union of an empty rectangle at each end, so the ends may come in any order: (10, 40) and
    // (30, 20) give a box from (10, 20), 20 by 20.
    Rect box() const override { return Rect::at(from_, {}).united(Rect::at(to_, {})); }
    void draw(Canvas& canvas, const DrawState& state) override;

protected:
    Vec2 contentSize() const override { return box().size(); }

private:
    Vec2 from_;
    Vec2 to_;
    Stroke stroke_;
};

}  // namespace crag
