/*
 * Puts vehicles into fire pits and beside a burning drum, and checks when they burn, recover or
 * pass unharmed. Burning shows as the fading of the player's layer, so most tests read its alpha
 * after some game time. Counts of flames, tweens and looping effects show whether anything is left
 * running.
 */
#include "FiringRange.hpp"

namespace crag {
namespace {

using testing::ElementsAre;
using testing::Field;

// Reads the layer rather than the vehicle, so it still works after a run has stopped.
float vehicleAlpha(FiringRange& range) {
    return range.level().layers.playerLayer->alpha();
}

TEST(FirePit, BurnsUpAVehicleThatRestsInItOnce) {
    FiringRange range("fire 500 1000 width=400");
    const auto flames = range.find("blaze").size();
    EXPECT_EQ(flames, 4u + 8u);
    const auto& photos = range.record<Screenshot>();
    range.play();
    // The vehicle must last 2.9 s and be gone by 4.1 s, which brackets the burning time that the
    // other tests rely on.
    range.wait(2900ms);
    EXPECT_TRUE(range.cart());
    EXPECT_THAT(photos, ElementsAre(Field(&Screenshot::reason, PhotoReason::blaze)));

    range.wait(1200ms);
    EXPECT_FALSE(range.cart());
    EXPECT_EQ(range.find("blaze").size(), flames);
    EXPECT_EQ(range.loopingEffects(), 0);
    ASSERT_TRUE(range.runUntilFinished(3s));
    EXPECT_FALSE(range.won());
    EXPECT_EQ(range.message(), "");
}

TEST(FirePit, SparesAVehicleWithOneWheelInItOrThatDrivesOut) {
    FiringRange range("fire 690 1000 width=300");
    range.play();
    range.wait(4s);
    EXPECT_EQ(vehicleAlpha(range), 1);

    ASSERT_TRUE(range.driveTo(1000));
    // Read just after leaving the fire, while the vehicle is still faded.
    EXPECT_LT(vehicleAlpha(range), 0.8f);
    // Also serves as the wait in which the vehicle regains its full alpha.
    EXPECT_FALSE(range.runUntilFinished(4s));
    EXPECT_EQ(vehicleAlpha(range), 1);
    EXPECT_EQ(range.loopingEffects(), 0);
}

TEST(FirePit, AShieldPutsTheFireOutForAsLongAsItLasts) {
    FiringRange range("fire 500 1000 width=400");
    range.play();
    range.wait(2s);
    range.shieldVehicle(true);
    // Two seconds bare and four shielded exceed the 4.1 s that would burn up a bare vehicle.
    range.wait(4s);
    EXPECT_EQ(vehicleAlpha(range), 1);
    range.shieldVehicle(false);
    EXPECT_TRUE(range.runUntilFinished(7s));
}

TEST(FirePit, StoppingTheRunLeavesTheNextVehicleUnscathed) {
    FiringRange range("fire 500 1000 width=400");
    range.play();
    range.wait(2s);
    range.stop();
    EXPECT_FALSE(range.runUntilFinished(5s));
    EXPECT_EQ(vehicleAlpha(range), 1);
    EXPECT_EQ(range.loopingEffects(), 0);
}

TEST(FirePit, GlowsAtNightWithOneFlickerHoweverOftenTheWorldResumes) {
    FiringRange range("nightMode\nfire 1500 1000 width=400");
    range.play();
    range.wait(1s);
    // Taken before the first freeze as the measure: a resume that added a flicker without ending
    // the old one would raise the count.
    const int flickering = range.engine().loop.live().tweens;
    EXPECT_GT(flickering, 0);
    for (int freeze = 0; freeze < 3; ++freeze) {
        range.freezeWorld();
        range.wait(100ms);
        range.resumeWorld();
    }
    range.wait(1s);
    EXPECT_EQ(range.engine().loop.live().tweens, flickering);
}

TEST(SteelDrum, BurnsWhileUprightSettlesAndLetsTheVehicleThrough) {
    FiringRange range("offer drum");
    range.script("place steelDrum 900 950\nplay\nwait 6000");
    const auto drum = range.first("steelDrum");
    // A reference to the layer's own list, so it shows the light going out at the end without
    // being fetched again.
    const auto& lights = range.level().layers.dynamicFront->children();
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0]->alpha(), 1);
    EXPECT_NEAR(lights[0]->y(), drum->y() - 78, 1);
    EXPECT_TRUE(range.unlocked(Achievement::burningDrum));
    EXPECT_EQ(drum->body().type(), BodyType::fixed);
    EXPECT_TRUE(range.driveTo(1100, 3s));

    range.resumeWorld();
    // The settled body is fixed and cannot be knocked over, so the test tips it by hand.
    drum->setRotation(-90);
    range.wait(700ms);
    EXPECT_TRUE(lights.empty());
}

}  // namespace
}  // namespace crag
