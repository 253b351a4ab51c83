/*
 * Throws one drop a frame off the rim of a wheel. The wheel isn't kept: `updateEmitter` must be
 * called as it moves, since `spawn` reads the rim and angle stored by the last call. Stopping ends
 * the supply of drops first and removes the group later.
 */
#include "level/effects/TireEmitter.hpp"

#include "core/Collision.hpp"
#include "core/Misc.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {

TireEmitter::TireEmitter(Stage& stage, Random& random, Terrain terrain, const Node& wheel, Direction direction)
    : Group(stage),
      random_(random),
      color_(terrain == Terrain::mud ? Color::bytes(139, 69, 19) : color::blue),
      direction_(direction),
      spawning_(scope().everyFrame([this] { spawn(); })) {
    updateEmitter(wheel, 0);
}

void TireEmitter::updateEmitter(const Node& wheel, float angle) {
    const float toRear = direction_ == Direction::left ? 55 : 125;
    angle_ = angle;
    rim_ = wheel.position() + Vec2{wheel.width() / 2, 0}.rotated(angle + toRear);
}

void TireEmitter::stopEmitter() {
    spawning_.cancel();
    // The drops are children of this group, so removing it at once would take those still in the
    // air with it.
    scope().after(1500ms, [this] { remove(); });
}

void TireEmitter::spawn() {
    constexpr float throwForce = 90;
    const auto between = [this](int low, int high) { return static_cast<float>(random_.between(low, high)); };
    const float backward = between(280, 360);
    // The two directions mirror each other: a draw of 300 gives 300 to the right and 60 to the
    // left.
    const float heading = angle_ + (direction_ == Direction::right ? backward : 360 - backward);
    const Vec2 start = rim_ + Vec2{between(-3, 3), between(-3, 3)};

    const auto drop = add<Circle>({.position = start}, between(2, 4), color_);
    drop->addBody({.material = {20, 0.5f, 0.2f}, .filter = filterOf(Category::dirt), .sensor = true})
        .applyForce(displayDirection(heading) * throwForce, start);
    drop->scope().listen(drop->contacted, [drop] { drop.remove(); });
}

}  // namespace crag
