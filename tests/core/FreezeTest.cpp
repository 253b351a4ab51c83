/*
 * Tests how freeze::pause() stores a body's motion and freeze::resume() gives it back. Each test
 * starts with a moving box from the fixture and compares type, velocity and spin afterwards.
 */
#include "core/Freeze.hpp"
#include "support/BareGame.hpp"

namespace crag {
namespace {

class Freeze : public BareGame {
protected:
    Freeze() {
        box->addBody({});
        box->body().setVelocity({10, -4});
        box->body().setSpin(30);
    }

    void expectMotion(BodyType type, Vec2 velocity, float spin) const {
        EXPECT_EQ(box->body().type(), type);
        EXPECT_LT((box->body().velocity() - velocity).length(), 1e-3);
        EXPECT_NEAR(box->body().spin(), spin, 1e-3);
    }

    Ref<Node> box = addBox();
};

// The second pause must not replace the record with the motion of the held body, and the second
// resume finds no record, so its factor of 5 changes nothing. Spin comes back halved, 30 as 15;
// velocity comes back whole.
TEST_F(Freeze, HoldsABodyAndKeepsTheFirstRecord) {
    freeze::pause(*box);
    wait(1s);
    freeze::pause(*box);
    EXPECT_EQ(box->position(), Vec2{});
    freeze::resume(*box);
    freeze::resume(*box, {.scaleAmount = 5});
    expectMotion(BodyType::dynamic, {10, -4}, 15);
}

TEST_F(Freeze, ReleasesWithAFactorAndAnotherType) {
    freeze::pause(*box);
    freeze::resume(*box, {.scaleAmount = 5, .bodyType = BodyType::kinematic});
    // The factor applies on top of the halving: 30 / 2 * 5 = 75.
    expectMotion(BodyType::kinematic, {50, -20}, 75);
}

TEST_F(Freeze, ARecordEndsWithItsBody) {
    freeze::pause(*box);
    box->addBody({.type = BodyType::fixed});
    freeze::resume(*box);
    expectMotion(BodyType::fixed, {}, 0);

    box->removeBody();
    freeze::pause(*box);
    box->addBody({});
    freeze::pause(*box);
    freeze::resume(*box);
    expectMotion(BodyType::dynamic, {}, 0);
}

}  // namespace
}  // namespace crag
