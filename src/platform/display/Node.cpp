/*
 * Carries out what all nodes share: removal, movement, input and the physics body. `remove` takes
 * the node out of its parent and then dismantles it, while a group that is removed does the same
 * to its children in turn.
 */
#include "platform/display/Node.hpp"

#include "platform/display/Group.hpp"
#include "platform/display/Stage.hpp"
#include "platform/physics/Physics.hpp"

namespace crag {

Node::Node(Stage& stage) : stage_(stage), scope_(stage.loop) {}

Node::~Node() = default;

void Node::remove() {
    if (removed_) return;
    // Handed to the loop before the parent lets go, since the parent may be the last owner and
    // `dismantle` is still to run.
    stage_.loop.retire(shared_from_this());
    if (parent_) parent_->detach(*this);
    dismantle();
}

void Node::dismantle() {
    // Set before anything is torn down, so the node already counts as removed meanwhile.
    removed_ = true;
    body_.destroy();
    touched.clear();
    tapped.clear();
    contacted.clear();
    scope_.close();
}

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (parent_) parent_->moveToBack(*this);
}

void Node::setPosition(Vec2 position) {
    pose_.position = position;
    // Moves the body along, as it stands at the node's own position and rotation.
    body_.moveTo(position, pose_.rotation);
}

void Node::setRotation(float degrees) {
    pose_.rotation = degrees;
    body_.moveTo(pose_.position, degrees);
}

Transform Node::contentTransform() const {
    // The node's own transform applies first, then each ancestor's, up to the root.
    return parent_ ? parent_->contentTransform() * transform() : transform();
}

Handle Node::onPress(Scope::Action action) {
    return onTouch([action = std::move(action)](const Touch& touch) {
        if (touch.phase == Phase::began) action();
        // Later phases are consumed too, though only the first one acts.
        return true;
    });
}

void Node::blockInput() {
    scope_.listen(touched, [] { return true; });
    scope_.listen(tapped, [] { return true; });
}

void Node::takeFocus(const Touch& touch) {
    stage_.input.setFocus(touch.finger, *this);
}

void Node::releaseFocus(const Touch& touch) {
    // Leaves the focus alone if another node has taken it since.
    if (hasFocus(touch)) stage_.input.setFocus(touch.finger, {});
}

bool Node::hasFocus(const Touch& touch) const {
    return stage_.input.focus(touch.finger) == this;
}

bool Node::collectHits(Vec2 point, bool parentShown, std::vector<Ref<Node>>& hits) {
    const bool reachable = parentShown && (isShown() || touchable_);
    // The point comes in the parent's coordinates and is turned back into the node's own, so a
    // rotated or scaled box is tested exactly.
    if (!reachable || !box().contains(transform().inverse()(point))) return false;
    hits.emplace_back(*this);
    return true;
}

Body& Node::addBody(const BodyDef& def) {
    body_.destroy();
    ++body_.generation_;
    // A removed node gets no new body, yet the caller still receives a valid reference.
    if (!removed_) stage_.physics.create(*this, def);
    return body_;
}

}  // namespace crag
