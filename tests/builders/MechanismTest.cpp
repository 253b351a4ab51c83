/*
 * Checks crushers, lifts, bridges and gondolas by what they do to a vehicle that waits, passes or
 * rides. Most tests lay out a course from a surface string, in which a dot is a gap, and steer the
 * vehicle by its position and velocity. The last two are about how mechanisms relate to others of
 * their kind: how towers pair up, and that a strike on one leaves its neighbour running.
 */
#include <fmt/core.h>

#include "FiringRange.hpp"

namespace crag {
namespace {

/// Rows of cells over a floor at y 400, with the vehicle in the second cell. The ground is as deep as the surface.
std::string course(const std::string& surface, const std::string& objects) {
    // Three rows of air plus the vehicle's put the floor at 400. The surface is written twice, so
    // a dot in it is a hole through both rows, and a vehicle that drops in is lost.
    const std::string air(surface.size(), '.');
    std::string row = air;
    row[1] = 'V';
    return "grass\nbare\n|" + air + "|\n|" + air + "|\n|" + air + "|\n|" + row + "|\n|" + surface + "|\n|" + surface +
           "|\n" + objects;
}

TEST(Crusher, CrushesAVehicleParkedUnderIt) {
    Course range(course(std::string(14, '#'), "crusher 90 150\n"));
    range.play();
    ASSERT_TRUE(range.runUntilFinished(10s));
    EXPECT_EQ(range.message(), "You have been crushed!");
}

TEST(Crusher, LetsAVehicleDriveThroughWhileItIsUp) {
    // The delay of 3 s holds the crusher up while the vehicle passes x 600 on its way to 1000.
    Course range(course(std::string(30, '#'), "crusher 600 250 startDelay=3000\n"));
    range.play();
    EXPECT_TRUE(range.driveTo(1000, 6s));
    EXPECT_FALSE(range.runUntilFinished(3s)) << range.message();
}
TEST(Lift, CarriesTheVehicleUpAndBringsItDownAgain) {
    // The pit's floor is at 500; the platform starts flush with the road.
    std::string source = course("###..#########", "lift 300 500 startPosition=50 maxHeight=250\n");
    // Moves the vehicle from the second cell to the fourth, x 300 to 400, over the lift. Five
    // characters replace five, so the row keeps its width, and "|.V" can only match the vehicle's
    // row.
    source.replace(source.find("|.V"), 5, "|...V");
    Course range(source);
    range.play();
    range.wait(100ms);
    const Vec2 start = range.position();
    // y grows downwards, so this is a rise of more than 200. The next line waits until it is lower
    // than it was at the first reading.
    EXPECT_TRUE(range.until([&] { return range.position().y < start.y - 200; }, 4s));
    EXPECT_TRUE(range.until([&] { return range.position().y > start.y; }, 8s));
    EXPECT_NEAR(range.position().x, start.x, 5) << "it rode along without sliding off";
    EXPECT_TRUE(range.level().player.grounded);
}

TEST(Bridge, FallsAwayBehindAVehicleThatOutrunsItAndTakesOneThatStops) {
    // The five dots are the gap from 500 to 1000, which the bridge of width 500 spans exactly.
    const std::string gap = course("#####.....##############################", "bridge 500 430 width=500\n");
    Course fast(gap);
    fast.play();
    fast.hold(Key::right);
    fast.wait(800ms);
    EXPECT_TRUE(fast.driveTo(1300, 5s));
    fast.hold(Key::left);
    EXPECT_FALSE(fast.runUntilFinished(3s)) << fast.message();

    Course slow(gap);
    slow.play();
    EXPECT_TRUE(slow.driveTo(550, 5s));
    // Brakes to a standstill and lets go at once, since holding the key any longer would drive it
    // backwards off the bridge.
    slow.hold(Key::left);
    EXPECT_TRUE(slow.until([&] { return slow.velocity().x <= 0; }));
    slow.release(Key::left);
    EXPECT_THAT(slow.position().x, testing::AllOf(testing::Gt(550), testing::Lt(950)));
    ASSERT_TRUE(slow.runUntilFinished(5s));
    EXPECT_EQ(slow.message(), "It's not the fall that kills you, but...");
}

TEST(Gondola, CarriesTheVehicleAcrossAGap) {
    // The towers stand a lip lower than the road, so that the vehicle rolls into the car.
    Course range(
        course("######..........#########",
               "gondola 400 425 1600 425 startPos=0 direction=-1 delayAtEnd=3000 speed=100 angularDamping=20\n"));
    range.play();
    ASSERT_TRUE(range.driveTo(250));
    ASSERT_TRUE(range.until([&] { return range.position().x > 660; }));
    // Stops the vehicle inside the car, beyond the road's edge at 600, before the car sets off.
    range.hold(Key::left);
    ASSERT_TRUE(range.until([&] { return range.velocity().x <= 0; }));
    range.release(Key::left);

    // ending() cuts the wait short when the run is lost. The condition is then true as well, so it
    // is the check at the end that tells a crossing from a loss.
    EXPECT_TRUE(range.until([&] { return range.position().x > 1450 || range.ending(); }, 20s));
    EXPECT_TRUE(range.until([&] { return std::abs(range.velocity().x) < 5 || range.ending(); }));
    EXPECT_TRUE(range.driveTo(1900));
    EXPECT_FALSE(range.runUntilFinished(1s)) << range.message();
}

TEST(Gondola, ATowerWithoutAPairIdJoinsTheFirstPair) {
    Course range(course(std::string(26, '#'), "gondola 400 425 1600 425\n"));
    // Works on a copy, which is stored under the name of level 2 and then opened, so the edit
    // passes through the normal loading of a level.
    LevelMap map = range.level().map;
    map.name = "LevelData/grass/Level_2";
    for (auto& placements : {&map.statics, &map.dynamics}) {
        for (Placement& tower : *placements) {
            if (tower.category != "gondola") continue;
            Properties::Values settings = tower.properties.all();
            settings.erase("pairID");
            tower.properties = Properties{std::move(settings)};
            // Leaves only the inner loop: one tower in each of the two lists can lose its id, and
            // its partner keeps one.
            break;
        }
    }
    range.game().maps.put(map);
    range.openLevel(2);
    const auto platforms = range.find("platform");
    // Two towers that have found each other share one car, and that car is the one platform whose
    // body isn't fixed.
    EXPECT_EQ(
        std::ranges::count_if(platforms, [](const Ref<Node>& node) { return node->body().type() != BodyType::fixed; }),
        1);
}

TEST(Mechanisms, OneThatIsStruckLeavesTheOthersOfItsKindAtWork) {
    const std::pair<const char*, const char*> cases[]{{"crusher 1500 850\ncrusher 2400 850\n", "platform"},
                                                      {"lift 1500 1000\nlift 2400 1000\n", "platformlift"}};
    for (const auto& [objects, id] : cases) {
        SCOPED_TRACE(objects);
        FiringRange range(objects);
        range.play();
        range.wait(500ms);
        std::vector<Ref<Node>> moving;
        for (const auto& node : range.find(id)) {
            // Parts that don't move may carry the same id, so the body type picks out the moving
            // one of each mechanism.
            if (node->body().type() == BodyType::dynamic) moving.push_back(node);
        }
        ASSERT_EQ(moving.size(), 2u);
        range.strike(*moving[0]);
        // Read after the strike has resumed the world, so both readings span running time only.
        // The struck one must not move at all, hence the exact comparison.
        const float struck = moving[0]->y();
        const float other = moving[1]->y();
        range.wait(2500ms);
        EXPECT_EQ(moving[0]->y(), struck);
        EXPECT_NE(moving[1]->y(), other);
    }
}

}  // namespace
}  // namespace crag
