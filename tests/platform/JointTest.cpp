/*
 * Hangs a movable weight from a fixed post by one kind of joint after another and checks where the
 * weight comes to rest. The post is at the origin and the weight starts 100 below it, as y grows
 * downwards. A step is a sixtieth of a second, so run(60) lets one second pass.
 */
#include "TestEngine.hpp"

namespace crag {
namespace {

class JointTest : public EngineTest {
protected:
    Joint hang(const JointDef& def) { return physics.join(*post, *weight, def); }
    // The distance from the origin, where the post stands, and so the length of a joint that ties
    // the two centres.
    float reach() const { return weight->position().length(); }

    Ref<Node> post = addBody({}, {10, 10}, {.type = BodyType::fixed});
    Ref<Node> weight = addBody({0, 100}, {30, 30});
};

TEST_F(JointTest, APivotTurnsWithoutWrappingTheAngle) {
    hang(joint::Pivot{{0, 100}});
    // 360 degrees a second for 120 frames makes 720. The pivot sits at the weight's own centre, so
    // gravity does not turn it.
    weight->body().setSpin(360);
    run(120);
    EXPECT_THAT(weight->position(), IsNear(Vec2{0, 100}, 0.1f));
    EXPECT_NEAR(weight->rotation(), 720, 0.1);
}

TEST_F(JointTest, AWeldHoldsAnArmOut) {
    hang(joint::Weld{{-20, 100}});
    run(60);
    EXPECT_THAT(weight->position(), IsNear(Vec2{0, 100}, 0.5f));
}

TEST_F(JointTest, ARodPushesAndPullsToItsLength) {
    Joint rod = hang(joint::Distance{{}, {0, 100}});
    // With no gravity, only the rod can move the weight: out from 100 to 150, then in to 40.
    physics.setGravity({});
    for (const float length : {150, 40}) {
        run(60);
        rod.setLength(length);
        run(30);
        EXPECT_NEAR(reach(), length, 0.5);
    }
}

TEST_F(JointTest, ARopeOnlyPulls) {
    Joint rope = hang(joint::Rope{{}, {0, 100}, 200});
    step();
    // A slack rope leaves the weight to fall from 100 to 200 and must not throw it there in one
    // step.
    EXPECT_LT(reach(), 101);
    run(120);
    EXPECT_NEAR(reach(), 200, 0.5);
    rope.setLength(300);
    step();
    EXPECT_LT(reach(), 201);
    run(120);
    EXPECT_NEAR(reach(), 300, 0.5);
}

TEST_F(JointTest, SpringsSagAsTheirFrequencySaysThoughJoinedWhileFrozen) {
    constexpr Spring spring{.frequency = 1, .dampingRatio = 1};
    // (2 pi)^2 is about 39.5, so 7.45 stands for a gravity of about 294 units per second squared.
    constexpr float sag = 7.45f;  // g / (2 pi f)^2
    for (const JointDef& def :
         {JointDef{joint::Distance{{}, {0, 100}, spring}}, {joint::Wheel{{0, 100}, {0, 10}, spring}}}) {
        weight->body().setType(BodyType::fixed);
        weight->setPosition({0, 100});
        // Joined while both bodies are fixed. The stiffness that gives a certain frequency depends
        // on the mass carried, so it has to suit the weight once that is dynamic again.
        Joint joint = hang(def);
        weight->body().setType(BodyType::dynamic);
        run(180);
        EXPECT_THAT(weight->position(), IsNear(Vec2{0, 100 + sag}, 0.2f));
        // The next round hangs the same weight anew, and a spring left behind would help to carry
        // it.
        joint.remove();
    }
}

TEST_F(JointTest, APistonHoldsStillThenDrivesAtItsSpeed) {
    Joint piston = hang(joint::Piston{{0, 100}, {0, -10}, 1000});
    run(60);
    EXPECT_NEAR(piston.translation(), 0, 0.01);
    // The axis points up, so 50 units in one second lift the weight from y = 100 to 50. The axis
    // is 10 long, which does not scale the speed.
    piston.setMotorSpeed(50);
    run(60);
    EXPECT_NEAR(piston.speed(), 50, 0.01);
    EXPECT_NEAR(piston.translation(), 50, 0.1);
    EXPECT_THAT(weight->position(), IsNear(Vec2{0, 50}, 0.1f));
}

TEST_F(JointTest, ATouchJointDragsItsPointToTheTarget) {
    weight->body().setFixedRotation(true);
    // The grabbed point is 10 to the right of the centre and the weight cannot turn, so the centre
    // ends at 400 when the point reaches 410. The returned Joint is dropped at once, yet the drag
    // goes on.
    physics.grab(*weight, {10, 100}).setTarget({410, 300});
    run(30);
    EXPECT_THAT(weight->position(), IsNear(Vec2{400, 300}, 1.0f));
}

TEST_F(JointTest, AJointGoesWithEitherBodyAndThenIgnoresEveryCall) {
    Joint piston = hang(joint::Piston{{0, 100}, {0, 1}, 1000});
    run(60);
    post.remove();
    EXPECT_FALSE(piston);
    EXPECT_FALSE(hang(joint::Pivot{}));
    piston.setMotorSpeed(5);
    piston.remove();
    run(60);
    // One second of free fall covers about 147 units, from 100 to 247. A piston still at work
    // would have held the weight near 100.
    EXPECT_GT(weight->y(), 200);
}

}  // namespace
}  // namespace crag
