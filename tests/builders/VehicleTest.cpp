/*
 * Checks how the vehicle drives, and how it answers the commands that level objects send it. Most
 * tests lay a road, let the vehicle settle, and then either hold keys or post a command straight
 * to the game, so no real pick-up has to be on the course. Distances and speeds are compared
 * within tolerances around tuned values, so a change to the vehicle's physics is likely to show up
 * here first.
 */
#include "level/effects/TireEmitter.hpp"
#include "support/Course.hpp"

namespace crag {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

/// Ground whose surface is at y 300, with the vehicle in the given cell.
std::string road(const std::string& surface, std::size_t vehicleCell = 1, const std::string& theme = "grass") {
    // Two rows of air and the vehicle's row make 300. The solid row at the bottom stays whole, so
    // mud in the surface has firm ground under it.
    const std::string air(surface.size(), '.');
    std::string row = air;
    // The cell must lie within the surface, as the index isn't checked.
    row[vehicleCell] = 'V';
    const std::string rock(surface.size(), '#');
    return theme + "\n|" + air + "|\n|" + air + "|\n|" + row + "|\n|" + surface + "|\n|" + rock + "|\n";
}

std::string flat(std::size_t cells) {
    return std::string(cells, '#');
}

// The wait lets the vehicle drop onto the road and come to rest; speeds and positions read earlier
// would include that settling.
void startAtRest(Course& course) {
    course.play();
    course.wait(1500ms);
}

// Takes the same way as a touched object's command. Tests read the outcome right after this call,
// so they rely on the command having been handled when it returns.
void order(Course& course, Command command) {
    course.game().post(CustomCollision{std::move(command)});
}

TEST(Vehicle, AcceleratesAndBrakesAsTuned) {
    for (const char* theme : {"grass", "desert"}) {
        SCOPED_TRACE(theme);
        Course course(road(flat(50), 1, theme));
        startAtRest(course);
        course.hold(Key::right);
        // Speeds after 1, 2 and 3 s. The gains shrink from 282 to 250 to 216, so it pulls less as
        // it gets faster. The first may be off by about 14 on grass, and by about 56 in the
        // desert.
        for (const float expected : {282.0f, 532.0f, 748.0f}) {
            course.wait(1s);
            EXPECT_NEAR(course.velocity().x, expected, expected * (course.level().isDesert() ? 0.2f : 0.05f));
        }

        const float brakingFrom = course.position().x;
        course.hold(Key::left);
        ASSERT_TRUE(course.until([&] { return course.velocity().x <= 0; }));
        EXPECT_THAT(course.position().x - brakingFrom, AllOf(Gt(150), Lt(350)));
    }
}

TEST(Vehicle, CrossesFiftyTilesEitherWayAtEachSizeWithoutAHop) {
    for (int shrinks = 0; shrinks <= 2; ++shrinks) {
        for (const Key key : {Key::right, Key::left}) {
            SCOPED_TRACE(testing::Message() << shrinks << " shrinks, " << (key == Key::right ? "right" : "left"));
            // Cell 52 of 54 mirrors cell 1, so either direction has the 5000 that the test crosses
            // ahead of it.
            Course course(road(flat(54), key == Key::right ? 1 : 52));
            startAtRest(course);
            for (int i = 0; i < shrinks; ++i) {
                order(course, command::ShrinkCollision{});
                // Each shrink has to finish before the next is ordered.
                course.wait(2s);
            }
            course.game().post(PauseMode{});  // Keeps it small.

            const Vec2 start = course.position();
            float highest = 0;
            course.hold(key);
            ASSERT_TRUE(course.until([&] {
                // The condition also does the measuring, since it is evaluated again and again on
                // the way. y grows downwards, so start.y minus the current y is the height of a
                // hop.
                highest = std::max(highest, start.y - course.position().y);
                return std::abs(course.position().x - start.x) > 5000;
            }));
            EXPECT_LT(highest, 3);
            EXPECT_NEAR(course.cart()->rotation(), 0, 5);
        }
    }
}

TEST(Vehicle, ASpeedPadPushesItWhicheverWayThePadIsTurned) {
    for (const float rotation : {0.0f, 180.0f, -90.0f}) {
        SCOPED_TRACE(rotation);
        Course course(road(flat(14), 6));
        startAtRest(course);
        const Vec2 before = course.velocity();
        // No time passes between the two speed readings, so the difference is the pad's push
        // alone, without gravity or friction.
        order(course, command::FastForward{rotation});
        // Seen from the pad: along its arrow, and across it.
        const Vec2 change = (course.velocity() - before).rotated(-rotation);
        // Turning the change back by the pad's rotation makes one check fit all three. At 180 a
        // push of (-100, 0) becomes (100, 0), and at -90 a push of (0, -100) becomes the same.
        EXPECT_GT(change.x, 80);
        EXPECT_NEAR(change.y, 0, 5);
    }
}

std::ptrdiff_t sprays(Course& course) {
    // The cast gives null for a node of another type, which counts as false.
    return std::ranges::count_if(course.level().layers.playerLayer->children(),
                                 [](const auto& node) { return dynamic_cast<TireEmitter*>(node.get()); });
}

TEST(Vehicle, CrawlsThroughMudEitherWayAndSpraysIt) {
    Course course(road("###%%%%%%%%###"));
    // The qualifier is needed, because the lambda's own name hides the function inside its
    // initializer.
    const auto sprays = [&] { return crag::sprays(course); };
    startAtRest(course);
    course.hold(Key::right);
    ASSERT_TRUE(course.until([&] { return course.position().x > 800; }));
    // The mud holds it to about 119, where firm grass gives 282 after a single second.
    EXPECT_NEAR(course.velocity().x, 119, 25);
    EXPECT_EQ(sprays(), 2);

    course.hold(Key::left);
    course.wait(2s);
    EXPECT_NEAR(course.velocity().x, -119, 25);

    course.release(Key::left);
    course.wait(2s);
    EXPECT_EQ(sprays(), 0);
}

TEST(Vehicle, SpraysMudAgainOnceItHasShrunk) {
    Course course(road("###%%%%%%%%%%%%%%%%###"));
    startAtRest(course);
    course.hold(Key::right);
    ASSERT_TRUE(course.until([&] { return course.position().x > 600; }));
    ASSERT_EQ(sprays(course), 2);

    order(course, command::ShrinkCollision{});
    course.wait(2s);  // The old sprays have gone by then.
    ASSERT_FALSE(course.isFrozen());
    // Still short of the end of the mud, so sprays are due. The two counted here belong to the
    // smaller vehicle.
    EXPECT_LT(course.position().x, 1800);
    EXPECT_EQ(sprays(course), 2);
}

TEST(Vehicle, StopsDrivingWhenItsTouchSlidesOffOrIsCancelled) {
    for (const char* letGo : {"touch 0 moved 700 300", "touch 0 cancelled 1280 720"}) {
        SCOPED_TRACE(letGo);
        Course course(road(flat(40)));
        startAtRest(course);
        course.script("touch 0 began 1280 720\nwait 1000\n" + std::string(letGo) + "\nwait 1500");
        // Read 1.5 s after the touch was let go. More than 200 shows that the touch did drive it
        // and that it is still rolling; a further second must then make it slower, where driving
        // on would make it faster.
        const float reached = course.velocity().x;
        EXPECT_GT(reached, 200);
        course.wait(1s);
        EXPECT_LT(course.velocity().x, reached);
    }
}

TEST(Vehicle, DrivesOnAfterEveryKindOfHold) {
    using Lock = command::LockCar;
    using Shield = command::ShieldCollision;
    using Harpoon = command::HarpoonCollision;
    // Pairs of a hold and the command that ends it. The shield's hold ends with follow, when the
    // shield starts to go along with the vehicle.
    const std::pair<Command, Command> holds[]{
        {Lock{Lock::Action::start}, Lock{Lock::Action::end}},
        {Shield{Shield::Action::start}, Shield{Shield::Action::follow}},
        {Harpoon{Harpoon::Action::start}, Harpoon{Harpoon::Action::end}},
    };
    Course course(road(flat(50)));
    startAtRest(course);
    for (const auto& [hold, letGo] : holds) {
        // With 0 ms the release comes right on the heels of the hold, before any time has passed.
        for (const Millis heldFor : {0ms, 500ms}) {
            SCOPED_TRACE(testing::Message() << "command " << hold.index() << " for " << heldFor.count());
            order(course, hold);
            const float heldAt = course.position().x;
            course.wait(heldFor);
            EXPECT_NEAR(course.position().x, heldAt, 1);
            order(course, letGo);
            // One course serves all six rounds, so a hold that isn't fully undone also spoils the
            // rounds after it.
            EXPECT_TRUE(course.driveTo(heldAt + 200, 3s));
        }
    }
}

TEST(Vehicle, ShrinksInStepsAndGrowsBackInOrder) {
    Course course(road(flat(14)));
    startAtRest(course);
    order(course, command::ShrinkCollision{});
    EXPECT_TRUE(course.isFrozen());
    course.wait(3s);
    EXPECT_FALSE(course.isFrozen());
    order(course, command::ShrinkCollision{});
    // Two steps of 0.7 give 0.7 * 0.7 = 0.49. Growing back takes the same steps in reverse, first
    // to 0.7 and then to 1.
    course.script(
        "wait 1100\nexpect scale = 0.49\nuntil texts = 0\nwait 1100\nexpect scale = 0.7\n"
        "until scale = 1\nwait 1000\nexpect grounded = true");
}

TEST(Vehicle, ASecondFeatherLengthensTheFloat) {
    Course course(road(flat(14)));
    startAtRest(course);
    const auto& badges = course.record<DisplayInfo>();
    order(course, command::FeatherCollision{});
    course.wait(2500ms);
    order(course, command::FeatherCollision{});
    course.wait(12s);

    std::string counted;
    for (const DisplayInfo& badge : badges) counted += badge.message;
    // The first feather counts 5, 4. The second comes after 2.5 s and adds its 5 to the 4 last
    // shown, so the count goes on at 9 and runs down to 0 without starting over.
    EXPECT_EQ(counted, "549876543210");
}

TEST(Vehicle, TravelsByVortexOnlyInOrder) {
    using Vortex = command::VortexCollision;
    Course course(road(flat(14)));
    startAtRest(course);
    // Aims 500 ahead and 50 above the road, which keeps the vehicle clear of the ground on the
    // way. The trip takes 300 ms, so the waits of 500 ms cover it.
    const Vortex move{Vortex::Action::move, course.cart()->position() + Vec2{500, -50}, 300ms};
    const float start = course.position().x;
    order(course, move);
    course.wait(500ms);
    // A move that no start came before must be ignored.
    EXPECT_NEAR(course.position().x, start, 1);

    order(course, Vortex{Vortex::Action::start});
    order(course, move);
    course.wait(500ms);
    order(course, Vortex{Vortex::Action::end});
    course.wait(2s);
    EXPECT_NEAR(course.position().x, start + 500, 20);
    EXPECT_TRUE(course.level().player.grounded);
}

TEST(Vehicle, TheTenthBulletBlowsItUpAndTheRunEndsAfterTheExplosion) {
    Course course(road(flat(14)));
    startAtRest(course);
    for (int hits = 0; hits < 10; ++hits) {
        // Checked before each hit, so the vehicle must have survived the nine before the tenth.
        ASSERT_TRUE(course.cart());
        order(course, command::BulletCollision{});
    }
    EXPECT_FALSE(course.cart());
    // The run has to stay open for 3 s after the vehicle is gone and end in the 200 ms after that.
    EXPECT_FALSE(course.runUntilFinished(3s));
    EXPECT_TRUE(course.runUntilFinished(200ms));
    EXPECT_EQ(course.message(), "You were riddled with holes");
}

TEST(Vehicle, JumpsCleanlyOffAPlacedRampAndCanFlip) {
    Course course(road(flat(90)) + "offer ramp200x100\n");
    course.script("place ramp200x100 1400 295\nplay\nkey right down\nuntil x > 1600\nkey right up");
    const float takeOff = course.position().x;
    // Moving down while grounded marks the landing; on the ramp it is grounded too, but moving up.
    ASSERT_TRUE(course.until([&] { return course.velocity().y > 0 && course.level().player.grounded; }));
    EXPECT_THAT(course.position().x - takeOff, AllOf(Gt(550), Lt(1000)));

    // The placed ramp is still there after the restart. This time the right key stays down, and
    // the feather is ordered in the jump to give the vehicle longer in the air.
    course.script("restart\nwait 100\nkey right down\nuntil x > 1600");
    order(course, command::FeatherCollision{});
    EXPECT_TRUE(course.until([&] { return course.unlocked(Achievement::flip); }, 8s));
}

}  // namespace
}  // namespace crag
