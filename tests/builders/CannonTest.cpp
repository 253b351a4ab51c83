/*
 * Runs cannons, rockets and placed launchers in a simulated level and checks when they fire, where
 * they aim and what stops them. Each test describes its pieces in text, starts the run and moves
 * game time on in waits or steps. Shots are counted by the rocket nodes that appear. Where shots
 * are to be counted over seconds, the vehicle is shielded so that hits do not end the run.
 */
#include <fmt/core.h>

#include "FiringRange.hpp"
#include "core/Misc.hpp"

namespace crag {
namespace {

/// The rockets that appear within that time.
int countShots(FiringRange& range, Millis time) {
    // Starts with the rockets already in flight, which are taken off the result at the end. The
    // list only grows, so a rocket that has exploded meanwhile still counts.
    std::vector<Ref<Node>> seen = range.find("cannonRocket");
    const auto before = seen.size();
    for (Millis passed{}; passed < time; passed += frameTime) {
        range.step();
        for (const auto& rocket : range.find("cannonRocket")) {
            if (std::ranges::count(seen, rocket) == 0) seen.push_back(rocket);
        }
    }
    return static_cast<int>(seen.size() - before);
}

// Each case changes one thing about the place, angle or settings. 270 and -90 degrees are the same
// direction and must give the same 3 shots, while a delay of 750 ms fits 4 into the 3 s.
TEST(Cannon, FiresOnlyAtAVehicleInItsField) {
    const std::pair<const char*, int> cases[]{
        {"1500 700 rotation=270", 3},
        {"1500 700 rotation=-90", 3},
        {"1500 700 rotation=270 rocketDelay=750", 4},
        {"1500 700 rotation=270 activationDistance=800", 0},
        {"1500 700 rotation=90", 0},
        {"1500 1000", 0},
        {"1500 1000 rocketMode=guided rate=0", 3},
        {"100 900 rotation=45", 3},
        {"1200 1000 rotation=330", 3},
    };
    for (const auto& [cannon, shots] : cases) {
        FiringRange range(fmt::format("cannon {}", cannon));
        range.play();
        range.shieldVehicle(true);
        range.wait(100ms);
        EXPECT_EQ(countShots(range, 3s), shots) << cannon;
    }
}

TEST(Cannon, FollowingTurretTurnsToTheVehicleAndHitsItAtEveryRotation) {
    for (const char* place :
         {"200 1000 rotation=0", "1100 1000 rotation=0", "200 500 rotation=90", "1000 300 rotation=180",
          "400 300 rotation=180", "1200 500 rotation=270", "1200 1000 rotation=330"}) {
        SCOPED_TRACE(place);
        FiringRange range(
            fmt::format("cannon {} cannonMode=follow rocketMode=guided magnitude=300 rocketDelay=2000", place));
        range.play();
        range.wait(1900ms);
        const auto turret = range.first("cannonTurret");
        const float toVehicle = displayAngle(range.cart()->position() - turret->position());
        const float axis = range.first("cannonBase")->rotation();
        // Both angles are taken from the base's axis, so one limit of 65 degrees to either side
        // serves every mounting. With the vehicle 80 degrees off the axis, the turret is expected
        // at 65.
        EXPECT_NEAR(wrapDegrees(turret->rotation() - axis), std::clamp(wrapDegrees(toVehicle - axis), -65.0f, 65.0f),
                    2);
        // The vehicle has no shield here, so a hit ends the run; the guided rocket must reach it
        // even where the turret stops at its limit.
        ASSERT_TRUE(range.runUntilFinished(7s));
        EXPECT_EQ(range.message(), "You died in an explosion");
    }
}

TEST(Cannon, KeepsOneBeatThroughFreezesAndFurtherResumes) {
    for (const char* mode : {"normal", "follow"}) {
        FiringRange range(fmt::format("cannon 1500 700 rotation=270 cannonMode={}", mode));
        range.play();
        range.shieldVehicle(true);
        range.wait(1300ms);
        // A resume with no freeze before it. If it started a second timer beside the first, the
        // last count would come out above 2.
        range.resumeWorld();
        range.freezeWorld();
        EXPECT_EQ(countShots(range, 2s), 0) << mode;
        range.resumeWorld();
        EXPECT_EQ(countShots(range, 2s), 2) << mode;
    }
}

TEST(Rocket, FliesStraightThroughADrumAndAFreezeThenFallsNoseFirst) {
    // The long delay keeps a second rocket out of the test, so the looping effects counted below
    // belong to this one. The rotation of 90 and the offset of -45 add up to the flight angle of
    // 45.
    FiringRange range(
        "cannon 100 900 rotation=90 cannonOffset=-45 rocketMode=powered range=60 rocketDelay=60000\ndrum 330 760");
    range.play();
    const auto rocket = range.first("cannonRocket");
    range.wait(500ms);
    range.freezeWorld();
    const Vec2 frozenAt = rocket->position();
    range.wait(1s);
    EXPECT_EQ(rocket->position(), frozenAt);

    range.resumeWorld();
    range.wait(400ms);
    // 240 in 400 ms is a speed of 600 a second. The same distance would not come out if the drum
    // or the freeze had slowed the rocket.
    EXPECT_NEAR((rocket->position() - frozenAt).length(), 240, 12);
    EXPECT_NEAR(displayAngle(rocket->position() - frozenAt), 45, 2);
    EXPECT_EQ(range.loopingEffects(), 1);

    // y grows downwards, so this waits until the rocket is falling fast; a rotation above 90 then
    // means that its nose points below the horizontal.
    ASSERT_TRUE(range.until([&] { return rocket->body().velocity().y > 300; }, 4s));
    EXPECT_GT(rocket->rotation(), 90);
    // The reference turns false once its node is gone, and the looping effect has to end with it.
    ASSERT_TRUE(range.until([&] { return !rocket; }, 5s));
    EXPECT_EQ(range.loopingEffects(), 0);
}

TEST(Cannon, EmpSilencesOnlyWhatItStrikes) {
    FiringRange range(
        "cannon 1500 700 rotation=270 rocketMode=powered\ncannon 1500 400 rotation=270 activationDistance=2000");
    range.play();
    range.shieldVehicle(true);
    range.wait(300ms);
    const auto rocket = range.find("cannonRocket").back();
    const Vec2 struckAt = rocket->position();
    range.strike(*range.first("cannonBase"));
    range.strike(*rocket);

    // The struck rocket was in flight before the count began, so both shots are new ones, from the
    // cannon that was not struck.
    EXPECT_EQ(countShots(range, 2s), 2);
    EXPECT_EQ(rocket->position(), struckAt);
    EXPECT_TRUE(isGround(*rocket));
    EXPECT_EQ(range.loopingEffects(), 0);
}

// Holds the right key until the launcher has taken hold of the vehicle, then lets it up. The
// callers find the world frozen and the launcher ready to aim.
void driveToLauncher(FiringRange& range, const std::string& piece) {
    range.script("place " + piece +
                 " 850 990\nplay\nwait 500\nkey right down\nuntil held = true\nkey right up\nwait 500");
}

TEST(PlacedLauncher, IsAimedByTapsFiresOnceByADoubleTapAndBecomesGround) {
    // An activation distance of 1 keeps the level's own cannon silent, so a rocket seen here can
    // only come from the placed launcher.
    FiringRange range("offer poweredLauncher\ncannon 1500 620 rotation=180 activationDistance=1\nplank 1350 530");
    driveToLauncher(range, "userPowered");
    // The level's cannon has a turret too; the placed one was added later and comes last.
    const auto turret = range.find("cannonTurret").back();
    // The double tap at 1200 960 must neither fire nor turn the turret, which still reads about
    // -29 from the aim at 800 820.
    range.script("aim 800 820\nwait 600\nfire 1200 960\nwait 600");
    EXPECT_NEAR(turret->rotation(), -29, 2);
    EXPECT_TRUE(range.isFrozen());
    EXPECT_FALSE(range.has("cannonRocket"));

    range.script("fire 1150 770");
    ASSERT_TRUE(range.untilThereIs("cannonRocket", 1s));
    EXPECT_FALSE(range.isFrozen());
    EXPECT_TRUE(range.unlocked(Achievement::placedLauncher));
    // Repeats the very double tap that has just fired, so only the spent launcher can be the
    // reason that nothing comes.
    range.script("expect held = false\nwait 600\nfire 1150 770");
    EXPECT_EQ(countShots(range, 2s), 0);
    EXPECT_TRUE(isGround(*turret));
    EXPECT_FALSE(range.has("cannonBase")) << "the rocket has destroyed the cannon";
}

TEST(PlacedLauncher, LetsGoOfTheWorldWhenItIsLostWhileAiming) {
    for (const bool destroyed : {true, false}) {
        FiringRange range("offer launcher");
        driveToLauncher(range, "userNormal");
        Reactions& base = reactionsOf(*range.first("cannonBase"));
        // The two ways to lose a launcher, destroyed or struck by an EMP. Either has to release
        // both the freeze and the vehicle, or the run would hang.
        destroyed ? base.destroy.emit() : base.emp.emit(0.4f);
        EXPECT_FALSE(range.isFrozen());
        range.script("expect held = false\nfire 1150 770");
        EXPECT_EQ(countShots(range, 1s), 0);
    }
}

}  // namespace
}  // namespace crag
