/*
 * Owns the root group of the display list, counts the nodes from it down, itself included, and
 * removes it before the stage's members go.
 */
#include "platform/display/Stage.hpp"

namespace crag {
namespace {

int countFrom(const Node& node) {
    int count = 1;
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (const auto& child : group->children()) count += countFrom(*child);
    }
    return count;
}

}  // namespace

// root_ is declared last, so the references and the input are set before the group receives the
// stage.
Stage::Stage(Loop& loop, Physics& physics, Fonts& fonts)
    : loop(loop), physics(physics), fonts(fonts), root_(std::make_shared<Group>(*this)) {}

Stage::~Stage() {
    root_->remove();
    loop.endFrame();
}

int Stage::countNodes() const {
    return countFrom(*root_);
}

}  // namespace crag
