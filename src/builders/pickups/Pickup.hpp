// What the fuel can and the coin have in common.
#pragma once

#include "level/LevelObject.hpp"

namespace crag {

/// Stands the picture on the placement point by the middle of its bottom edge, and lets it float there.
inline void makePickup(Node& picture, const Placement& record, Identity identity) {
    picture.setAnchor(anchor::bottom);
    picture.setPosition(record.position + Vec2{picture.width() / 2, 0});
    identityOf(picture) = std::move(identity);
    picture.addBody(sensorBody(Category::coin, shape::Box{}, BodyType::dynamic));
}

}  // namespace crag
