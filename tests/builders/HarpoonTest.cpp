/*
 * Plays the harpoon through from pick-up to release on a road that breaks off at x 800. Touching
 * the harpoon freezes the world, aiming and firing happen within that freeze, and the world
 * resumes when the head strikes; the tests use isFrozen() to tell these stages apart. Rope orders
 * come after that, and the number of chain nodes serves as the rope's length.
 */
#include "support/Course.hpp"

namespace crag {
namespace {

/// A road that ends at a gap under a long overhang, with the harpoon standing on it.
const std::string overhang =
    "grass\nbare\n"
    "|......###############################|\n"
    "|......###############################|\n"
    "|.....................................|\n"
    "|.....................................|\n"
    "|.....................................|\n"
    "|.V..H................................|\n"
    "|########.............................|\n"
    "|########.............................|\n";

/// Drives against the harpoon, lets it unfold, aims at the overhang and fires.
void harpoonTheOverhang(Course& range) {
    // The run has to be started before the key is held. A failed ASSERT in here leaves only this
    // helper, and the calling test goes on.
    range.play();
    range.hold(Key::right);
    ASSERT_TRUE(range.until([&] { return range.isFrozen(); }, 5s)) << "the harpoon unfolds in a frozen world";
    range.release(Key::right);
    range.script("wait 1500\naim 900 250\nwait 500\nfire 900 250");
    ASSERT_TRUE(range.until([&] { return !range.isFrozen(); }, 5s)) << "the world goes on once the head strikes";
}

TEST(Harpoon, TurnsOverToAimLeftAndADoubleTapWhereItCannotAimFiresTheTurnUnderWay) {
    Course range(overhang);
    range.play();
    range.hold(Key::right);
    ASSERT_TRUE(range.until([&] { return range.isFrozen(); }, 5s));
    range.release(Key::right);
    range.script("wait 1500\naim 420 300\nwait 700");
    int turnedOver = 0;
    for (const auto& node : range.level().layers.dynamic->children()) {
        // Rotation below -90 points up and to the left. A negative y scale mirrors the part so
        // that it isn't upside down there, and hidden nodes are left out by their alpha.
        if (node->alpha() > 0 && node->rotation() < -90) turnedOver += node->scale().y < 0;
    }
    EXPECT_EQ(turnedOver, 2) << "the cannon and its head, aimed to the left";

    // The wait of 100 ms is short, so the turn towards (900, 250) is still going on when the tap
    // comes at (900, 700), below the road's end. The world resuming shows that a shot was fired
    // and struck.
    range.script("aim 900 250\nwait 100\nfire 900 700");
    EXPECT_TRUE(range.until([&] { return !range.isFrozen(); }, 2s));
}

TEST(Harpoon, ClimbsExtendsSwingsAndCuts) {
    Course range(overhang);
    harpoonTheOverhang(range);
    // Searches again at each call, as climbing and extending change the number of links.
    const auto links = [&] { return range.find("chain").size(); };
    const std::size_t paidOut = links();
    EXPECT_GT(paidOut, 30U);

    // "down" presses the rope button and "up" lets go, so the wait between them is how long it
    // climbs.
    range.script("rope climb down\nwait 1500\nrope climb up");
    const std::size_t climbed = links();
    EXPECT_LT(climbed, paidOut - 10);
    range.script("rope extend down\nwait 1000\nrope extend up");
    EXPECT_GT(links(), climbed + 5);

    ASSERT_TRUE(range.driveTo(800, 5s));
    EXPECT_TRUE(range.until([&] { return range.position().x > 950; }, 4s)) << "it swings out over the gap";
    EXPECT_FALSE(range.ending());

    // Recording starts just before the cut, which keeps the orders of the pick-up and the shot out
    // of the count.
    const auto& orders = range.record<CustomCollision>();
    range.script("rope cut down\nrope cut up");
    const auto isRelease = [](const CustomCollision& order) {
        const auto* harpoon = std::get_if<command::HarpoonCollision>(&order.command);
        // get_if gives null for an order of another kind, so the pointer is tested before the
        // action is read.
        return harpoon && harpoon->action == command::HarpoonCollision::Action::end;
    };
    EXPECT_EQ(std::ranges::count_if(orders, isRelease), 2) << "by the cut, and by the end of the harpoon";
    ASSERT_TRUE(range.runUntilFinished(5s));
    EXPECT_EQ(range.message(), "It's not the fall that kills you, but...");
}

TEST(Harpoon, HoldsTheVehicleAboveTheGapUntilItIsCut) {
    Course range(overhang);
    harpoonTheOverhang(range);
    range.script("rope climb down\nwait 1500\nrope climb up");
    ASSERT_TRUE(range.driveTo(800, 5s));
    EXPECT_FALSE(range.runUntilFinished(6s)) << range.message();
    // The road ends at 800, so a vehicle that is past it, off the ground and still in the run
    // after 6 s can only be hanging from the rope.
    EXPECT_FALSE(range.level().player.grounded);
    EXPECT_THAT(range.position().x, testing::AllOf(testing::Gt(800), testing::Lt(1300)));
}

}  // namespace
}  // namespace crag
