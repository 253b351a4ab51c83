#pragma once

#include "content/Art.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Sprite.hpp"

namespace crag {

/// The large coin of the screens and overlays, already spinning.
inline Ref<Sprite> addSpinningCoin(Group& parent, Art& art, Vec2 position) {
    const auto coin =
        parent.add<Sprite>({.position = position, .scale = {2, 2}}, art.sheet("spinningCoin"), Sequence{2, 13, 500ms});
    coin->play();
    return coin;
}

}  // namespace crag
