/*
 * Sets off explosions at chosen points and checks what they do to the vehicle and to nearby
 * pieces. Each test lets the run start before the blast and then moves time on to see its effects.
 * Outcomes are read from the vehicle, the photos taken and the nodes left in the level.
 */
#include "FiringRange.hpp"
#include "level/effects/Explosion.hpp"

namespace crag {
namespace {

// Takes a point as the range gives it and adds the level's vertical offset, which explode()
// expects.
void explodeAt(FiringRange& range, Vec2 point) {
    explode(range.level(), point + Vec2{0, range.level().yOffset}, {.radius = 140, .image = "rocketExplosion"});
}

TEST(Explosion, KillsWithinItsRadiusPushesWithinTwiceThatAndSparesTheShielded) {
    const struct {
        float distance;
        bool shielded, killed, pushed;
        std::optional<PhotoReason> photo;
    } cases[]{
        {100, false, true, false, PhotoReason::explosionPush},
        {250, false, false, true, PhotoReason::explosionPush},
        {400, false, false, false, {}},
        {100, true, false, false, PhotoReason::sheildExplosion},
    };
    for (const auto& [distance, shielded, killed, pushed, photo] : cases) {
        SCOPED_TRACE(testing::Message() << distance << (shielded ? " shielded" : ""));
        FiringRange range("");
        range.play();
        range.wait(1s);
        range.shieldVehicle(shielded);
        const auto& photos = range.record<Screenshot>();
        explodeAt(range, range.position() + Vec2{distance, 0});
        range.wait(100ms);

        EXPECT_EQ(photos.empty() ? std::nullopt : std::optional(photos[0].reason), photo);
        // The blast is to the right of the vehicle, so a push shows as speed to the left.
        EXPECT_EQ(range.velocity().x < -50, pushed);
        EXPECT_EQ(range.runUntilFinished(4s), killed);
        EXPECT_EQ(range.message(), killed ? "You died in an explosion" : "");
    }
}

TEST(Explosion, CharsAndDestroysOnlyWhatTheBlastReachesAndWaitsOutAFreeze) {
    FiringRange range("cannon 2000 1000\nminigun 2120 1000\ncannon 2330 1000");
    range.play();
    const auto turret = range.first("cannonTurret");
    // The near cannon is about 112 away and the minigun 54, both within 140; the far cannon is
    // about 235 away.
    explodeAt(range, {2100, 950});
    range.wait(200ms);
    range.freezeWorld();
    range.wait(2s);
    // Two seconds of freeze leave the turret half faded, so the fade stands still with the world.
    EXPECT_NEAR(turret->alpha(), 0.5f, 0.1f);
    EXPECT_TRUE(range.has("explosion"));

    range.resumeWorld();
    range.wait(300ms);
    EXPECT_FALSE(turret);
    EXPECT_FALSE(range.has("minigunBase"));
    EXPECT_FALSE(range.has("explosion"));
    EXPECT_EQ(range.find("cannonBase").size(), 1u);

    range.wait(3600ms);
    EXPECT_EQ(range.level().layers.dynamic->children().size(), 1u) << "the far cannon alone is left";
}

}  // namespace
}  // namespace crag
