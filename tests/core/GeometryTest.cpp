/*
 * Tests the angle and position helpers, then the size of the content area. The helpers disagree on
 * where zero lies and which way angles grow, so one table states the answer of each for the same
 * four directions, and further tests cover ranges, wheel offsets and anchors.
 */
#include "core/Misc.hpp"
#include "support/BareGame.hpp"

namespace crag {
namespace {

using Geometry = BareGame;

// Compares by distance, so rounding in sine and cosine does not matter.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return (arg - Vec2(x, y)).length() < 0.01f;
}

TEST_F(Geometry, EachFunctionHasItsOwnZeroAndSense) {
    struct Direction {
        Vec2 vector;
        float plain, compass, polar, display, fromDown;
    };
    for (const auto& [vector, plain, compass, polar, display, fromDown] : {
             // Up, right, down and left, with y growing downwards. Each row shows that polar is 90
             // minus plain: for up, 90 - (-90) = 180.
             Direction{{0, -1}, -90, 0, 180, 0, 180},
             Direction{{1, 0}, 0, 90, 90, 90, 270},
             Direction{{0, 1}, 90, 180, 0, 180, 0},
             Direction{{-1, 0}, 180, 270, -90, 270, 90},
         }) {
        SCOPED_TRACE(compass);
        const Vec2 from{3, 4};
        EXPECT_EQ(angleOf(from, from + vector), plain);
        EXPECT_EQ(accurateAngleBetween(from, from + vector), compass);
        EXPECT_EQ(toPolarCoordinates(vector).angle, polar);
        EXPECT_EQ(displayAngle(vector), display);
        EXPECT_THAT(toCartesianCoordinates(1, plain), IsAt(vector.x, vector.y));
        EXPECT_THAT(displayDirection(display), IsAt(vector.x, vector.y));
        EXPECT_THAT(radiusAngleToVector(1, fromDown), IsAt(vector.x, vector.y));
    }
}

TEST_F(Geometry, AnglesStayInTheirRanges) {
    // The result is the first angle minus the second, taken the short way round: 170 - (-170) =
    // 340 becomes -20.
    EXPECT_NEAR(angleOf({}, toCartesianCoordinates(1, 170), toCartesianCoordinates(1, -170)), -20, 1e-3);
    // The true angle is so close to 360 that a float would round it up to 360, outside the range.
    EXPECT_LT(accurateAngleBetween({}, {-1e-7f, -1}), 360);
    EXPECT_EQ(displayAngle({100, 1}), 91);
    EXPECT_EQ(displayAngle({1, 1}), 135);
}

TEST_F(Geometry, ThePolarPairTurnsAWheelsOffsetWithTheBody) {
    const auto [length, angle] = toPolarCoordinates({-30, 42});
    const float bodyRotation = 90;
    // Subtracting the polar angle from 90 gives the plain angle, to which the body's rotation is
    // added. A quarter turn takes (x, y) to (-y, x), here (-42, -30).
    EXPECT_THAT(toCartesianCoordinates(length, 90 + bodyRotation - angle), IsAt(-42, -30));
}

TEST_F(Geometry, AnotherAnchorFollowsRotationMirroringAndTheLayer) {
    const auto box = addBox({.position = {200, 300}, .rotation = 90});
    EXPECT_THAT(*translateCoods(*box, anchor::bottomLeft), IsAt(175, 250));
    box->setScale({-2, 1});
    EXPECT_THAT(*translateCoods(*box, anchor::bottomLeft), IsAt(175, 400));
    const auto layer = engine->stage.root().add<Group>({.position = {-50, 10}});
    // The layer's position is added: 175 - 50 = 125 and 400 + 10 = 410.
    EXPECT_THAT(*translateCoods(*box, anchor::bottomLeft, &*layer), IsAt(125, 410));
    box.remove();
    EXPECT_FALSE(translateCoods(*box, anchor::bottomLeft));
}

// With 1280 x 720 pixels the height becomes 800 units, so a unit gets 0.9 pixels and twins are
// off; 1320 x 880 gives 1.1 and turns them on.
TEST(ContentArea, HasTheScreensShapeAndAtLeastTheMinimumSize) {
    for (const Screen& expected : {
             Screen{{1422.22f, 800}, {1920, 1080}, true},
             Screen{{1422.22f, 800}, {1280, 720}, false},
             Screen{{1366, 1024}, {2732, 2048}, true},
             Screen{{1200, 900}, {2048, 1536}, true},
             Screen{{1200, 800}, {4800, 3200}, true},
             Screen{{1200, 800}, {1200, 800}, false},
             Screen{{1200, 800}, {1320, 880}, true},
             Screen{{1920, 1080}, {3840, 2160}, true},
         }) {
        const Screen screen = contentScreen(expected.pixels);
        EXPECT_THAT(screen.size, IsAt(expected.size.x, expected.size.y));
        EXPECT_EQ(screen.usesTwins, expected.usesTwins) << expected.pixels.x;
    }
    // The same pixels give no twins in the table above; here the device name decides.
    EXPECT_TRUE(contentScreen({1280, 720}, "iPhone9,4").usesTwins);
}

}  // namespace
}  // namespace crag
