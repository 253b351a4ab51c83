#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Node.hpp"

namespace crag {

/// Holds other nodes, back to front, and passes its transform, alpha and tint on to them. It hears the touches that
/// its children leave unconsumed.
class Group : public Node {
public:
    using Node::Node;

    /// Makes a node in front of the other children: `layer.add<Image>({.position = corner}, picture)`.
    template <class T, class... Arguments>
    Ref<T> add(const Pose& pose, Arguments&&... arguments) {
        const auto child = std::make_shared<T>(stage(), std::forward<Arguments>(arguments)...);
        adopt(child, pose);
        return *child;
    }

    /// Takes a node from wherever it is to the front of this group.
    void insert(Node& node);

    /// Removes all children.
    void clear();

    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    /// From now on the anchor is a point of the box round the children. Until then it is their origin.
    void anchorChildren() { anchorsChildren_ = true; }

    /// Children are drawn and touched only inside this box, in their own coordinates. The group must be upright.
    void setClip(Rect clip) { clip_ = clip; }

    /// Children are drawn only inside this box, but touched anywhere: for a part that something in front hides.
    void setShownArea(Rect area) { shownArea_ = area; }

    /// The box round the children, in their coordinates.
    Rect box() const override;
    Transform transform() const override;
    bool collectHits(Vec2 point, bool parentShown, std::vector<Ref<Node>>& hits) override;
    void draw(Canvas& canvas, const DrawState& state) override;

protected:
    Vec2 contentSize() const override { return box().size(); }
    void dismantle() override;

private:
    friend class Node;

    void adopt(const std::shared_ptr<Node>& child, const Pose& pose);
    void detach(Node& child);
    void moveToBack(Node& child);

    std::vector<std::shared_ptr<Node>> children_;
    std::optional<Rect> clip_;
    std::optional<Rect> shownArea_;
    bool anchorsChildren_ = false;
};

}  // namespace crag
