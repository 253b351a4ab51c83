// The blast of a rocket or a grenade.
#pragma once

#include <string_view>

#include "platform/display/Sprite.hpp"

namespace crag {

class Level;

struct Blast {
    float radius = 0;        ///< It destroys within this, and pushes within twice this.
    std::string_view image;  ///< The fireball's sheet.
    float scale = 1;
    int variants = 0;  ///< With any, one of the sheets `image`1, `image`2, ... is picked.
};

void explode(Level& level, Vec2 center, const Blast& blast);

/// For whatever may set off such a blast: its pictures are then ready before the first one.
void prepareBlast(Level& level, const Blast& blast);

/// Where fire and flashes are drawn: at night, in front of the darkness.
Group& fireLayer(Level& level);

/// Smoke that billows until it is removed, except while the world is frozen.
Ref<Sprite> addSmokePuff(Level& level, const Pose& pose);

/// What a blast does to the look of all that it destroys.
inline constexpr Tween charring{.time = 400ms, .alpha = 0, .tint = color::black};

}  // namespace crag
