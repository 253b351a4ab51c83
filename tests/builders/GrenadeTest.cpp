/*
 * Checks a grenade's life from hanging, through its fuse, to the explosion or to an EMP that stops
 * it. The tests watch the body type for the moment it comes loose and the node itself for its end.
 * Waits are split around freezes so that they bracket the fuse's length.
 */
#include "FiringRange.hpp"

namespace crag {
namespace {

using testing::ElementsAre;
using testing::Field;

/// Drives until the grenade comes loose.
Ref<Node> knock(FiringRange& range) {
    const auto grenade = range.first("grenade");
    range.hold(Key::right);
    EXPECT_TRUE(range.until([&] { return grenade->body().type() == BodyType::dynamic; }, 3s));
    range.release(Key::right);
    return grenade;
}

TEST(Grenade, HangsUntilKnockedThenCountsDownAndBlowsUpAVehicleThatStays) {
    FiringRange range("grenade 750 980\nplank 830 800 rotation=90\nplank 550 800 rotation=90");
    range.play();
    range.wait(4s);
    EXPECT_EQ(range.boundsOnMap(*range.first("grenade")).bottom(), 980);

    // Recorded before the knock so that the first badge is caught. The reference is read at the
    // end, when the later badges have joined the list.
    const auto& badges = range.record<DisplayInfo>();
    knock(range);
    range.wait(1500ms);
    range.freezeWorld();
    range.wait(3s);
    range.resumeWorld();
    // Running time since the knock is now 1500 + 1400 = 2900 ms, as the 3 s of freeze must not
    // count. The explosion is due within the next 200 ms, which puts the fuse at about 3 s.
    range.wait(1400ms);
    EXPECT_FALSE(range.has("explosion"));
    ASSERT_TRUE(range.untilThereIs("explosion", 200ms));
    EXPECT_THAT(badges, ElementsAre(Field(&DisplayInfo::message, "2"), Field(&DisplayInfo::message, "1"),
                                    Field(&DisplayInfo::freesSlot, true)));
    EXPECT_TRUE(range.unlocked(Achievement::grenade));
    ASSERT_TRUE(range.runUntilFinished(4s));
    EXPECT_EQ(range.message(), "You died in an explosion");
}

TEST(Grenade, SetsOffItsNeighbourWithAFuseOfItsOwn) {
    FiringRange range("grenade 2000 1000\ngrenade 2200 1000\ngrenade 1200 500\nplank 1850 900 loose");
    range.play();
    const auto grenades = range.find("grenade");
    ASSERT_TRUE(range.until([&] { return !grenades[0]; }, 5s));
    // The neighbour must outlast the first grenade by 2.5 s, so it was lit by the blast and not
    // blown up with it. The third one hangs far off and must stay.
    range.wait(2500ms);
    EXPECT_TRUE(grenades[1]);
    range.wait(5s);
    EXPECT_FALSE(grenades[1]);
    EXPECT_TRUE(grenades[2]);
}

TEST(Grenade, EmpDropsAHangingOneAndStopsAFuse) {
    FiringRange range("grenade 750 980\ngrenade 1500 700");
    range.play();
    const auto hanging = range.find("grenade").back();
    const auto lit = knock(range);
    range.strike(*lit);
    range.strike(*hanging);
    // Twice the fuse of about 3 s, so a fuse that was still burning would show.
    EXPECT_FALSE(range.untilThereIs("explosion", 6s));
    // y grows downwards: it hung at 700 and has dropped towards the surface at 1000.
    EXPECT_GT(range.boundsOnMap(*hanging).y, 850);
    EXPECT_TRUE(isGround(*lit) && isGround(*hanging));
}

}  // namespace
}  // namespace crag
