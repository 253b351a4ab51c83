/*
 * Checks whom the minigun hits, and how its bullets and its firing sound behave in a freeze and
 * after an EMP. Bullets are found as the bodies in the dynamic layer, and the sound as a looping
 * effect channel. The vehicle stays parked at x 670, so the distances follow from the object
 * lines.
 */
#include "FiringRange.hpp"

namespace crag {
namespace {

std::vector<Ref<Node>> bulletsOf(FiringRange& range) {
    std::vector<Ref<Node>> bullets;
    for (const auto& node : range.level().layers.dynamic->children()) {
        // Takes anything in the layer that has a body, so the exact counts below need a range
        // without other such objects.
        if (node->body()) bullets.emplace_back(*node);
    }
    return bullets;
}

TEST(Minigun, RiddlesAVehicleOnEitherSideUnlessItIsOutOfReachOrShielded) {
    const struct {
        const char* objects;
        bool shielded, killed;
    } cases[]{
        {"minigun 450 1000", false, true}, {"minigun 900 1000", false, true},
        {"minigun 900 1000", true, false}, {"minigun 1000 1000 activationDistance=300", false, false},
        {"minigun 900 800", false, false},
    };
    // With activationDistance=300, the gun at 1000 is 1000 - 670 = 330 away and holds its fire.
    // The gun at 900 is in reach but kills only without the shield.
    for (const auto& [objects, shielded, killed] : cases) {
        SCOPED_TRACE(objects);
        FiringRange range(objects);
        range.play();
        range.shieldVehicle(shielded);
        EXPECT_EQ(range.runUntilFinished(8s), killed);
        // The message stays empty as long as the run hasn't ended.
        EXPECT_EQ(range.message(), killed ? "You were riddled with holes" : "");
    }
}

TEST(Minigun, BulletsHangInAFreezeAndEndAtTheEdgeOfItsReach) {
    FiringRange range("minigun 1200 1000");
    range.play();
    range.wait(500ms);
    const auto bullets = bulletsOf(range);
    ASSERT_EQ(bullets.size(), 4u);
    EXPECT_EQ(range.loopingEffects(), 1);

    range.freezeWorld();
    const Vec2 frozenAt = bullets[0]->position();
    range.wait(1s);
    EXPECT_EQ(bullets[0]->position(), frozenAt);
    // The same number as before the freeze: none has ended and the gun has fired no more.
    EXPECT_EQ(bulletsOf(range).size(), 4u);
    EXPECT_EQ(range.loopingEffects(), 0);

    range.resumeWorld();
    ASSERT_TRUE(range.until([&] { return !bullets[0]; }, 2s));
    EXPECT_NEAR((bullets[0]->position() - range.first("bulletRadius")->position()).length(), 700, 25);
}

TEST(Minigun, EmpLeavesASilentWreckThatIsGround) {
    FiringRange range("minigun 1200 1000");
    range.play();
    range.wait(500ms);
    const auto base = range.first("minigunBase");
    const auto bullets = bulletsOf(range);
    range.strike(*base);
    range.wait(200ms);
    // The strike's own wait is frozen, so only 200 ms have run. In that time no bullet was added
    // and none was lost.
    EXPECT_EQ(bulletsOf(range), bullets);
    EXPECT_EQ(range.loopingEffects(), 0);
    EXPECT_TRUE(isGround(*base));
    EXPECT_EQ(base->body().type(), BodyType::dynamic);
}

}  // namespace
}  // namespace crag
