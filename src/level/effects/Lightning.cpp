/*
 * Turns a straight bolt into a jagged one by displacing midpoints, drawn as additive lines into
 * one group that then fades. The recursion halves the displacement with each split, so the detail
 * shrinks until a piece is drawn as it stands. A side branch runs through the same recursion and
 * can branch again.
 */
#include "level/effects/Lightning.hpp"

#include "core/Misc.hpp"
#include "level/LevelObject.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

/// Kinks a segment in its middle, and then each half likewise, until the kinks are too small to see.
struct BoltPainter {
    static constexpr float smallestDisplacement = 2;
    static constexpr int coats = 4;  ///< Their light adds up to a white core.

    void draw(Vec2 from, Vec2 to, float displacement, Stroke stroke) {
        // A displacement of 16 is halved to 8, 4, 2 and 1: four rounds of kinks make 16 pieces of
        // four lines each, before branches.
        if (displacement < smallestDisplacement) {
            for (int coat = 0; coat < coats; ++coat) group.add<Line>({.blend = Blend::add}, from, to, stroke);
            return;
        }
        const float stray = displacement * static_cast<float>(random.between(1, 3)) / 2;
        const Vec2 kink = (from + to) / 2 + Vec2{eitherWay(stray), eitherWay(stray)};
        draw(from, kink, displacement / 2, stroke);
        draw(to, kink, displacement / 2, stroke);
        if (random.oneIn(5)) branch(kink, getDistance(to, kink), displacement, stroke);
    }

    void branch(Vec2 root, float length, float displacement, Stroke trunk) {
        const float angle = heading + eitherWay(static_cast<float>(random.between(30, 45)));
        const Stroke fainter{trunk.width / 1.5f, trunk.color.withAlpha(trunk.color.a * 0.3f)};
        draw(root + displayDirection(angle) * length, root, displacement, fainter);
    }

    float eitherWay(float amount) { return random.oneIn(2) ? amount : -amount; }

    Group& group;
    Random& random;
    float heading;
};

}  // namespace

Ref<Group> createLightning(Group& parent, Random& random, const Bolt& bolt) {
    constexpr float width = 3;
    const auto group = parent.add<Group>({});
    // Heading and drawing must both run from `to` to `from`, or the branches would point back
    // along the bolt.
    BoltPainter painter{*group, random, displayAngle(bolt.from - bolt.to)};
    painter.draw(bolt.to, bolt.from, bolt.displacement, {width, bolt.color});
    fadeAway(*group, 300ms);
    return group;
}

}  // namespace crag
