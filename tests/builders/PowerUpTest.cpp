/*
 * Drives the vehicle into pick-ups and checks what follows, above all what an EMP leaves unable to
 * act. A pick-up of this sort freezes the world while it does its work, so the tests wait first
 * for the freeze and then for its end. The EMP lies at x 780, just ahead of the vehicle at 670,
 * and its targets lie beyond it, so that it strikes before the vehicle can reach them.
 */
#include "FiringRange.hpp"

namespace crag {
namespace {

TEST(Vortex, TakesTheVehicleToTheSpotThatIsTapped) {
    FiringRange range("vortex 800 1000\n");
    range.play();
    range.hold(Key::right);
    ASSERT_TRUE(range.until([&] { return range.isFrozen(); }, 5s));
    range.release(Key::right);
    // The tap is sent while the world is still frozen. Its point lies 200 above the ground, so the
    // vehicle has to drop and land after the trip.
    range.script("wait 300\naim 1300 800");
    EXPECT_TRUE(range.until([&] { return !range.isFrozen(); }, 8s));
    EXPECT_NEAR(range.position().x, 1300, 40);
    EXPECT_TRUE(range.until([&] { return range.level().player.grounded; }, 3s)) << "it lands and drives on";
}

TEST(Emp, SilencesTheWeaponsInItsReach) {
    const std::string cannon = "cannon 1150 1000 cannonMode=follow rocketMode=guided magnitude=300\n";
    // The control: without an EMP this cannon destroys a parked vehicle within 10 s. Only because
    // of that does surviving the same 10 s below prove anything.
    FiringRange unarmed(cannon);
    unarmed.play();
    ASSERT_TRUE(unarmed.runUntilFinished(10s));
    EXPECT_EQ(unarmed.message(), "You died in an explosion");

    FiringRange armed("emp 780 1000\n" + cannon);
    armed.play();
    armed.hold(Key::right);
    ASSERT_TRUE(armed.until([&] { return armed.isFrozen(); }, 5s));
    armed.release(Key::right);
    EXPECT_TRUE(armed.until([&] { return !armed.isFrozen(); }, 8s));
    EXPECT_FALSE(armed.runUntilFinished(10s)) << armed.message();
}

/// Picks up an EMP just ahead of the vehicle and waits until it has struck everything in its reach.
void pickUpAnEmp(FiringRange& range) {
    range.play();
    range.hold(Key::right);
    // Must come before the wait for the world to resume, which would otherwise succeed at once,
    // before the EMP is touched.
    ASSERT_TRUE(range.until([&] { return range.isFrozen(); }, 5s));
    range.release(Key::right);
    ASSERT_TRUE(range.until([&] { return !range.isFrozen(); }, 10s));
}

TEST(Emp, DisablesEveryKindThatAnswersIt) {
    struct Struck {
        const char* kind;
        std::string objects;
        std::function<void(FiringRange&)> expectDisabled;
    };
    // Stops under the crusher at 1090 and stays for 6 s, which gives a working one the time to
    // come down.
    const auto parkUnder = [](FiringRange& range) {
        ASSERT_TRUE(range.driveTo(1100));
        range.hold(Key::left);
        ASSERT_TRUE(range.until([&] { return range.velocity().x <= 0; }));
        range.release(Key::left);
        EXPECT_FALSE(range.runUntilFinished(6s)) << range.message();
    };
    // Passes the object at 1100 with the key held. A working vortex, harpoon or stopwatch would
    // show as a freeze, and a working shrink as a scale below 1.
    const auto driveThrough = [](FiringRange& range) {
        range.hold(Key::right);
        EXPECT_TRUE(range.until([&] { return range.position().x > 1500; }, 5s));
        EXPECT_FALSE(range.isFrozen());
        EXPECT_EQ(range.cart()->scale().x, 1);
    };
    const Struck cases[]{
        {"crusher", "crusher 1090 850\n", parkUnder},
        {"cannon", "cannon 1150 1000 cannonMode=follow rocketMode=guided magnitude=300\n",
         [](FiringRange& range) { EXPECT_FALSE(range.runUntilFinished(10s)) << range.message(); }},
        {"shrink", "shrink 1100 990\n", driveThrough},
        {"vortex", "vortex 1100 1000\n", driveThrough},
        {"stopwatch", "stopwatch 1100 990\n", driveThrough},
        {"shield", "shield 1100 990\n",
         [&](FiringRange& range) {
             driveThrough(range);
             EXPECT_FALSE(range.level().player.shielded);
         }},
        {"lift", "lift 1100 1000\n",
         [](FiringRange& range) {
             // Read after the EMP is done, so the height compared is that of a lift already
             // struck, and it must not change by even a fraction.
             const float before = range.find("platformlift").back()->y();
             range.wait(3s);
             EXPECT_EQ(range.find("platformlift").back()->y(), before);
         }},
        {"gondola", "gondola 700 1000 1500 1000 startPos=20\n",
         [](FiringRange& range) {
             // The struck car swings a little before it hangs still.
             const auto car = range.level().layers.dynamicFront->children().front();
             // Lets the swing die down first; the 3 s after it show that the car no longer
             // travels.
             range.wait(1s);
             const float swungOut = car->x();
             range.wait(3s);
             EXPECT_NEAR(car->x(), swungOut, 1);
         }},
        {"harpoon", "harpoon 1100 1000\n", driveThrough},
        {"feather", "feather 1100 990\n",
         [&](FiringRange& range) {
             // The struck feather is taken off the level. The empty badge list then shows that
             // passing its place starts no countdown.
             EXPECT_FALSE(range.has("feather"));
             const auto& badges = range.record<DisplayInfo>();
             driveThrough(range);
             EXPECT_THAT(badges, testing::IsEmpty());
         }},
        {"speed pad", "speedPad 1100 990\n", [](FiringRange& range) { EXPECT_FALSE(range.has("fastForward")); }},
    };
    for (const Struck& struck : cases) {
        SCOPED_TRACE(struck.kind);
        // A new range for each kind, with the same EMP in front, so that no case is affected by
        // the one before.
        FiringRange range("emp 780 1000\n" + struck.objects);
        pickUpAnEmp(range);
        struck.expectDisabled(range);
    }
}

}  // namespace
}  // namespace crag
