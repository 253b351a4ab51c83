/*
 * Keeps the list of children, whose order is the drawing order, and carries drawing, hit tests and
 * removal down the tree. A node's `parent_` and its place in `children_` change together, through
 * `insert` and `detach`.
 */
#include "platform/display/Group.hpp"

#include <ranges>

#include "platform/display/Canvas.hpp"

namespace crag {

void Group::adopt(const std::shared_ptr<Node>& child, const Pose& pose) {
    child->pose_ = pose;
    insert(*child);
}

void Group::insert(Node& node) {
    // A removed group takes no children, so the newcomer is removed as well.
    if (isRemoved()) node.remove();
    if (node.isRemoved()) return;
    // Holds the node while it changes parents, as `detach` may drop its last other owner.
    auto child = node.shared_from_this();
    if (node.parent_) node.parent_->detach(node);
    node.parent_ = this;
    children_.push_back(std::move(child));
}

void Group::detach(Node& child) {
    child.parent_ = nullptr;
    // From the back, where most comings and goings are.
    const auto place = std::ranges::find(children_ | std::views::reverse, &child, &std::shared_ptr<Node>::get);
    // A reverse iterator's base lies one past its element, hence the step before converting.
    children_.erase(std::next(place).base());
}

void Group::moveToBack(Node& child) {
    const auto place = std::ranges::find(children_, &child, &std::shared_ptr<Node>::get);
    // The others keep their order: moving C back in A B C D gives C A B D.
    std::rotate(children_.begin(), place, std::next(place));
}

// Each removal detaches the child from this list, which is what ends the loop.
void Group::clear() {
    while (!children_.empty()) children_.back()->remove();
}

void Group::dismantle() {
    // Marks the group removed first, so that `insert` refuses anything added while the children
    // go.
    Node::dismantle();
    clear();
}

Rect Group::box() const {
    if (children_.empty()) return {};
    Rect all = children_.front()->bounds();
    for (const auto& child : children_) all = all.united(child->bounds());
    return all;
}

Transform Group::transform() const {
    Transform own = Node::transform();
    // Shifts the origin so that the anchor point lands on the position. With that point at x 20
    // and the position at 100, unscaled and unturned, the origin moves to 80.
    if (anchorsChildren_) own.origin = own(-box().point(pose().anchor));
    return own;
}

bool Group::collectHits(Vec2 point, bool parentShown, std::vector<Ref<Node>>& hits) {
    const Vec2 inside = transform().inverse()(point);
    if (clip_ && !clip_->contains(inside)) return false;
    const bool shown = parentShown && (isShown() || touchable_);
    bool hit = false;
    // `|=` does not stop at the first hit, so the nodes behind are collected too. The group
    // follows its children in the list.
    for (const auto& child : children_ | std::views::reverse) hit |= child->collectHits(inside, shown, hits);
    if (hit) hits.emplace_back(*this);
    return hit;
}

void Group::draw(Canvas& canvas, const DrawState& state) {
    // Counts the clips pushed, so that exactly as many are popped.
    int cuts = 0;
    for (const std::optional<Rect>& area : {clip_, shownArea_}) {
        if (!area) continue;
        canvas.pushClip(state.transform(*area));
        ++cuts;
    }
    for (const auto& child : children_) {
        if (child->isShown()) child->draw(canvas, state.enter(*child));
    }
    while (cuts-- > 0) canvas.popClip();
}

}  // namespace crag
