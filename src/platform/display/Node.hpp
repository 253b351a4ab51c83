#pragma once

#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Color.hpp"
#include "platform/base/Geometry.hpp"
#include "platform/base/Ref.hpp"
#include "platform/display/Tween.hpp"
#include "platform/input/Events.hpp"
#include "platform/loop/Scope.hpp"
#include "platform/physics/Body.hpp"

namespace crag {

class Canvas;
class Group;
class Stage;
struct DrawState;

enum class Blend { normal, add, multiply };

/// Where a node stands in its parent, and how it looks there.
struct Pose {
    Vec2 position;
    Vec2 anchor = anchor::center;  ///< The point of its box that stands at `position`, and about which it turns.
    float rotation = 0;
    Vec2 scale{1, 1};
    std::optional<Vec2> size;  ///< Stretches the node's box, which otherwise has the size of its content.
    float alpha = 1;
    Color tint;
    Blend blend = Blend::normal;
    bool visible = true;
};

/// One thing in the display list. It is made by `Group::add`, belongs to its parent, and may be removed at any time,
/// also from inside its own handlers: its scope closes, its body goes, and further calls have no effect on anything.
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(Stage& stage);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    void remove();
    bool isRemoved() const { return removed_; }
    Group* parent() const { return parent_; }
    Stage& stage() const { return stage_; }
    void toFront();
    void toBack();

    /// Closes when the node is removed.
    Scope& scope() { return scope_; }
    Handle tween(const Tween& tween, Scope::Action then = {}) { return scope_.tween(*this, tween, std::move(then)); }

    const Pose& pose() const { return pose_; }
    Vec2 position() const { return pose_.position; }
    float x() const { return pose_.position.x; }
    float y() const { return pose_.position.y; }
    float rotation() const { return pose_.rotation; }
    Vec2 scale() const { return pose_.scale; }
    float alpha() const { return pose_.alpha; }
    bool isShown() const { return pose_.visible && pose_.alpha > 0; }

    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, y()}); }
    void setY(float y) { setPosition({x(), y}); }
    void setRotation(float degrees);
    void setAnchor(Vec2 anchor) { pose_.anchor = anchor; }
    void setScale(Vec2 scale) { pose_.scale = scale; }
    void setSize(Vec2 size) { pose_.size = size; }
    void setAlpha(float alpha) { pose_.alpha = std::clamp(alpha, 0.0f, 1.0f); }
    void setTint(Color tint) { pose_.tint = tint; }
    void setBlend(Blend blend) { pose_.blend = blend; }
    void setVisible(bool visible) { pose_.visible = visible; }

    /// Before scaling.
    Vec2 size() const { return pose_.size ? *pose_.size : contentSize(); }
    float width() const { return size().x; }
    float height() const { return size().y; }

    /// The node's box in its own coordinates, whose origin is the anchor.
    virtual Rect box() const { return Rect::at(-(size() * pose_.anchor), size()); }

    /// From its own coordinates to its parent's.
    virtual Transform transform() const { return Transform::of(pose_.position, pose_.rotation, pose_.scale); }

    /// From its own coordinates to those of the screen.
    Transform contentTransform() const;
    Vec2 localToContent(Vec2 point) const { return contentTransform()(point); }
    Vec2 contentToLocal(Vec2 point) const { return contentTransform().inverse()(point); }
    Rect bounds() const { return transform()(box()); }
    Rect contentBounds() const { return contentTransform()(box()); }

    /// @name Input. A listener consumes what it hears by returning true.
    ///@{
    Signal<Touch> touched;
    Signal<Tap> tapped;

    template <class Listener>
    Handle onTouch(Listener listener) {
        return scope_.listen(touched, std::move(listener));
    }

    /// Consumes every touch, and calls `action` when one begins.
    Handle onPress(Scope::Action action);

    /// Keeps all touches and taps from what lies behind.
    void blockInput();

    /// Lets the node be touched though it is not shown.
    void makeTouchable() { touchable_ = true; }

    /// Sends the rest of this touch to the node alone, wherever the finger goes.
    void takeFocus(const Touch& touch);
    void releaseFocus(const Touch& touch);
    bool hasFocus(const Touch& touch) const;

    /// Appends what lies under `point`, in the parent's coordinates, front first. True when it appended anything.
    virtual bool collectHits(Vec2 point, bool parentShown, std::vector<Ref<Node>>& hits);
    ///@}

    /// @name Physics. The body stands at the node's own position and rotation, whatever its parents do.
    ///@{
    Signal<Contact> contacted;

    /// Replaces any body with one that lies over the node as it is anchored, sized and scaled now.
    Body& addBody(const BodyDef& def);
    void removeBody() { body_.destroy(); }
    Body& body() { return body_; }
    const Body& body() const { return body_; }
    ///@}

    /// The one T that rides on this node for a layer above; it is made on first use, and outlasts removal.
    template <class T>
    T& attachment() {
        for (const std::any& held : attachments_) {
            if (const auto* found = std::any_cast<std::shared_ptr<T>>(&held)) return **found;
        }
        const auto made = std::make_shared<T>();
        attachments_.emplace_back(made);
        return *made;
    }

    /// `state` holds the node's own transform and colour already.
    virtual void draw(Canvas& canvas, const DrawState& state) = 0;

protected:
    virtual Vec2 contentSize() const = 0;

    /// Called once, when the node or one of its ancestors is removed.
    virtual void dismantle();

private:
    friend class Group;
    friend class Physics;

    Stage& stage_;
    Group* parent_ = nullptr;
    Pose pose_;
    Scope scope_;
    Body body_;
    std::vector<std::any> attachments_;
    bool touchable_ = false;
    bool removed_ = false;
};

}  // namespace crag
