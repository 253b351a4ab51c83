/*
 * Finds a level's layers by name, scrolls the course with its parallax layers, and empties the
 * layers that are refilled for each run.
 */
#include "level/Layers.hpp"

namespace crag {

Ref<Group> Layers::named(std::string_view name) const {
    // `root` and `view` are not listed, so asking for either gives an empty Ref.
    constexpr std::pair<std::string_view, Ref<Group> Layers::*> all[]{
        {"static", &Layers::staticLayer},        {"dynamic", &Layers::dynamic},
        {"playerLayer", &Layers::playerLayer},   {"staticFront", &Layers::staticFront},
        {"dynamicFront", &Layers::dynamicFront}, {"custom", &Layers::custom},
        {"underLay", &Layers::underLay},         {"parallax1", &Layers::parallax1},
        {"parallax2", &Layers::parallax2},       {"world", &Layers::world},
        {"overLay", &Layers::overLay},           {"controls", &Layers::controls},
    };
    for (const auto& [known, layer] : all) {
        if (known == name) return this->*layer;
    }
    return {};
}

void Layers::scrollTo(Vec2 offset) const {
    world->setPosition(offset);
    // An offset of -100 moves the world by -100, but this layer by -40 and the next by -70.
    parallax1->setPosition(offset * parallax1Ratio);
    parallax2->setPosition(offset * parallax2Ratio);
}

void Layers::refreshDynamic() const {
    for (const auto& layer : {dynamic, playerLayer, custom, dynamicFront}) layer->clear();
}

}  // namespace crag
