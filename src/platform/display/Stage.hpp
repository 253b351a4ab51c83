#pragma once

#include <memory>

#include "platform/display/Group.hpp"
#include "platform/input/Input.hpp"

namespace crag {

class Fonts;
class Physics;

/// The top of the display list, and what every node in it may need.
class Stage {
public:
    Stage(Loop& loop, Physics& physics, Fonts& fonts);
    ~Stage();

    /// Its position is the stage offset, by which the whole screen shakes.
    Group& root() const { return *root_; }
    int countNodes() const;

    Loop& loop;
    Physics& physics;
    Fonts& fonts;
    Input input{*this};
    Color background = color::black;

private:
    std::shared_ptr<Group> root_;
};

}  // namespace crag
