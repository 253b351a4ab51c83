/*
 * Runs whole physics scenes and checks how bodies move: wheels over joined tiles, bounces, ray
 * casts, a tumbling heap and a world started afresh. A test builds its own TestEngine, some of
 * them one for each case, so no body or contact carries over. Negative y is up.
 */
#include "TestEngine.hpp"
#include "platform/base/Error.hpp"

namespace crag {
namespace {

constexpr float wheelRadius = 27.5f;

Ref<Node> addWheel(TestEngine& engine, Vec2 position, float radius) {
    // A bounce of 1 and a high friction make any knock from the ground show up clearly.
    const Material tyre{.density = 2, .friction = 1.5f, .bounce = 1};
    return engine.addBody(position, Vec2::both(2 * radius),
                          {.shape = shape::Circle{radius}, .material = tyre, .bullet = true});
}

/// Its top is at y = 0.
void layGround(TestEngine& engine, int tiles) {
    for (int i = 0; i < tiles; ++i) {
        // Tiles stand 100 apart but are 101 wide, so neighbours overlap by 1 and leave no gap.
        engine.addBody({100 * static_cast<float>(i), 50}, {101, 100}, {.type = BodyType::fixed});
    }
}

TEST(Motion, AWheelRollsOverSeamsWithoutAHop) {
    for (const float radius : {wheelRadius, wheelRadius * 0.49f}) {
        for (const float speed : {300, 550, 800, 1200}) {
            TestEngine engine;
            // The tiles reach to about x = 6950, beyond the 6000 that the fastest wheel covers in
            // its 300 frames.
            layGround(engine, 70);
            const auto wheel = addWheel(engine, {0, -radius}, radius);
            engine.run(30);
            // Taken after half a second of settling, as the height from which hops are measured.
            const float rest = wheel->y();
            wheel->body().setVelocity({speed, 0});
            // The spin of rolling without slipping: at speed 550 and radius 27.5 it is 20 radians
            // a second, or about 1146 degrees.
            wheel->body().setSpin(toDegrees(speed / radius));
            float hop = 0;
            for (int frame = 0; frame < 300; ++frame) {
                wheel->body().applyForce({0, 100 * wheel->body().mass()}, wheel->position());  // A vehicle's weight.
                engine.step();
                hop = std::max(hop, rest - wheel->y());
                ASSERT_GT(wheel->body().velocity().y, -1) << "radius " << radius << ", speed " << speed;
            }
            EXPECT_LT(hop, 0.2f) << "radius " << radius << ", speed " << speed;
            // Five seconds at full speed would cover 5 * speed, so a wheel may lose no more than
            // about 2% to the seams.
            EXPECT_GT(wheel->x(), 4.9f * speed);
        }
    }
}

TEST(Motion, AnExposedCornerStillTurnsAWheelAside) {
    TestEngine engine;
    layGround(engine, 2);
    // The last tile ends at x = 150.5. The wheel's centre is 9.5 beyond that, less than its
    // radius, so it lands on the corner and has to be pushed to the right.
    const auto wheel = addWheel(engine, {160, -60}, wheelRadius);
    engine.run(45);
    EXPECT_GT(wheel->body().velocity().x, 20);
}

TEST(Motion, OnlySpringyThingsBounceAtLowSpeed) {
    for (const bool springy : {false, true}) {
        TestEngine engine;
        engine.addBody({0, 50}, {100, 100}, {.type = BodyType::fixed, .material = {.springy = springy}});
        // The gap below the wheel is 147. At a gravity of about 294 the fall takes one second and
        // a full bounce another, so after 120 frames a springy wheel is back at its top and the
        // other lies on the ground.
        const auto wheel = addWheel(engine, {0, -wheelRadius - 147}, wheelRadius);
        engine.run(120);
        EXPECT_NEAR(wheel->y() + wheelRadius, springy ? -147 : 0, 10);
    }
}

TEST(Motion, ARayMeetsEachBodyOnceNearestFirst) {
    TestEngine engine;
    // The ray crosses the notch halfway down and so passes through both prongs, yet the body may
    // appear in the hits only once.
    const shape::Polygon notched{{{0, 0}, {50, 80}, {100, 0}, {100, 100}, {0, 100}}};
    // Added before the nearer body, so that the order of the hits cannot come from the order of
    // creation.
    const auto far = engine.addBody({500, 0}, {100, 100}, {.shape = notched});
    const auto near = engine.addBody({200, 0}, {100, 100});
    const auto hits = engine.physics.castRay({}, {1000, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(hits[0].node == near && hits[1].node == far);
    EXPECT_THAT(hits[1].point, IsNear(Vec2{450, 0}, 0.01f));
    EXPECT_TRUE(engine.physics.castRay({}, {}).empty());
}

/// Every contact of a tumbling heap, with who heard it, when and where.
std::vector<float> recordHeap(TestEngine& engine) {
    std::vector<float> record;
    // Declared after record and so destroyed before it, as the handlers write to record by
    // reference.
    Scope listening(engine.loop);
    layGround(engine, 10);
    for (float i = 0; i < 30; ++i) {
        // Boxes 45 apart and 30 high start with gaps of 15, and the shift of 3 to the side makes
        // the pile topple.
        const auto box = engine.addBody({400 + 3 * i, -30 - 45 * i}, {40 + i, 30});
        listening.listen(box->contacted, [&, i, box](const Contact& contact) {
            record.insert(record.end(), {i, box->x(), box->rotation(), contact.other->y()});
        });
    }
    engine.run(400);
    return record;
}

TEST(Motion, RunsAreIdenticalWhereverTheyLieInMemory) {
    TestEngine first;
    const auto record = recordHeap(first);
    // A contact adds four numbers, so this asks for more than 100 contacts.
    EXPECT_GT(record.size(), 400u);

    TestEngine second;
    // Takes and frees memory for a hundred tiles, so that the second heap is likely to lie
    // elsewhere than the first. The numbers must still match exactly.
    auto scrambler = std::make_unique<TestEngine>();
    layGround(*scrambler, 100);
    scrambler.reset();
    EXPECT_EQ(recordHeap(second), record);
}

TEST(Motion, AWorldStartsAfreshUnderItsGravityOnceItsBodiesAreGone) {
    TestEngine engine;
    engine.physics.setGravity({0, -9.8f});
    Ref<Node> box = engine.addBody({}, {10, 10});
    EXPECT_THROW(engine.physics.startAfresh(), Error);

    box.remove();
    engine.physics.startAfresh();
    box = engine.addBody({}, {10, 10});
    engine.run(10);
    // The gravity set before the restart still pulls upwards. Ten frames at 9.8 position units per
    // second squared would move the box only 0.14, so the limit of -1 relies on setGravity
    // counting in a larger unit.
    EXPECT_LT(box->y(), -1);
}

}  // namespace
}  // namespace crag
