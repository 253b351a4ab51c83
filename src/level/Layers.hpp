#pragma once

#include <string_view>

#include "platform/display/Group.hpp"

namespace crag {

/// The groups in which a level is drawn, bottom to top.
struct Layers {
    static constexpr float parallax1Ratio = 0.4f;
    static constexpr float parallax2Ratio = 0.7f;

    explicit Layers(Group& parent) : root(parent.add<Group>({})) {}

    /// Empty for a name that no layer has.
    Ref<Group> named(std::string_view name) const;

    /// Moves the course, and the parallax layers in step with it.
    void scrollTo(Vec2 offset) const;

    /// Empties the layers that every run builds anew.
    void refreshDynamic() const;

    Ref<Group> root;
    Ref<Group> underLay = root->add<Group>({});
    /// Holds what scrolls, and is drawn only in the part of the screen that the overlay leaves open.
    Ref<Group> view = root->add<Group>({});
    Ref<Group> parallax1 = view->add<Group>({});
    Ref<Group> parallax2 = view->add<Group>({});
    Ref<Group> world = view->add<Group>({});
    Ref<Group> overLay = root->add<Group>({});
    Ref<Group> controls = root->add<Group>({});

    Ref<Group> staticLayer = world->add<Group>({});
    Ref<Group> dynamic = world->add<Group>({});
    Ref<Group> playerLayer = world->add<Group>({});
    Ref<Group> staticFront = world->add<Group>({});
    Ref<Group> dynamicFront = world->add<Group>({});
    Ref<Group> custom = world->add<Group>({});
};

}  // namespace crag
