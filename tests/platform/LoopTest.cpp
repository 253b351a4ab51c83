/*
 * Checks the order of work within a frame and the rules of what a scope runs: timers, tweens,
 * per-frame calls, listeners and events. Callbacks log a word, and run() and step() move time on
 * by whole frames of a sixtieth of a second, so due times can be counted in frames. Many cases
 * change the loop from inside one of its own callbacks, by adding, cancelling or removing what is
 * being run.
 */
#include "TestEngine.hpp"

namespace crag {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ping {};
struct Pong {};

using LoopTest = EngineTest;

TEST_F(LoopTest, AFrameRunsItsStepsInOrder) {
    // The callbacks are registered in the reverse of the expected order, so registration order
    // cannot produce the result by chance.
    scope.everyFrame(note("frame"));
    scope.animate(0ms, [this](float) { log.emplace_back("tween"); });
    scope.nextFrame(note("timer"));
    scope.listen(addBody({}, {10, 10})->contacted, note("contact"));
    // Overlaps the box above, which is what brings about the contact.
    addBody({}, {10, 10}, {.sensor = true});
    scope.listen(stage.input.touched, note("touch"));
    stage.input.touch(0, Phase::began, {500, 500});
    step();
    EXPECT_THAT(log, ElementsAre("touch", "contact", "timer", "tween", "frame"));
}

TEST_F(LoopTest, ATimerNeverFiresInTheFrameThatMadeIt) {
    scope.listen(stage.input.tapped, [this] {
        // Due at once, but made while a frame is under way, so it waits for the next one.
        scope.after(0ms, [this] {
            log.emplace_back("first");
            scope.after(10ms, note("second"));
        });
    });
    tap({});
    EXPECT_THAT(takeLog(), IsEmpty());
    step();
    EXPECT_THAT(takeLog(), ElementsAre("first"));
    run(5);
    EXPECT_THAT(takeLog(), ElementsAre("second"));
}

TEST_F(LoopTest, RepeatingTimersDoNotDriftAndFireAtMostOnceAFrame) {
    // 3600 frames are one minute. The 1 ms timer is held to one call a frame, hence 3600. A 40 ms
    // period is 2.4 frames and must still give 60000 / 40 = 1500 calls; counting anew from the
    // frame of the last call would take 3 frames each time and give 1200.
    const std::pair<Millis, int> firingsInAMinute[] = {{1ms, 3600}, {40ms, 1500}, {150ms, 400}, {1s, 60}};
    for (const auto& [period, expected] : firingsInAMinute) {
        int firings = 0;
        const Handle timer = scope.every(period, [&] { ++firings; });
        run(3600);
        // The callback refers to firings, which ends with this round, so the timer has to stop
        // first.
        timer.cancel();
        EXPECT_EQ(firings, expected) << period.count();
    }
    std::vector<int> calls;
    scope.repeat(20ms, 3, [&](int call) { calls.push_back(call); });
    run(60);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST_F(LoopTest, ATweenStartsFromWhereItsNodeIsAfterTheDelay) {
    const auto box = addBox({});
    box->tween({.time = 1s, .delay = 500ms, .x = 300}, note("done"));
    run(10);
    box->setX(100);
    run(50);
    // Frame 60 is 30 frames past the delay, halfway from 100 to 300. Had the start been taken when
    // the tween was made, the box would be halfway from 0, at 150.
    EXPECT_NEAR(box->x(), 200, 0.01);
    run(29);
    EXPECT_THAT(log, IsEmpty());
    step();
    EXPECT_EQ(box->x(), 300);
    EXPECT_THAT(log, ElementsAre("done"));
}

TEST_F(LoopTest, APausedScopeKeepsItsTimeAndLeavesOthersRunning) {
    Scope fuse(scope);
    const auto box = addBox({});
    fuse.after(1s, note("fuse"));
    fuse.tween(*box, {.time = 1s, .x = 60});
    scope.after(1s, note("outer"));
    run(20);
    fuse.pause();
    // The pause does not hold back nextFrame: "later" is expected ahead of "outer", which falls
    // due at frame 60, in the middle of the pause.
    fuse.nextFrame(note("later"));
    run(100);
    EXPECT_NEAR(box->x(), 20, 0.01);
    fuse.resume();
    // 20 frames before the pause and 39 after it make 59, one short of the fuse's second.
    run(39);
    EXPECT_THAT(takeLog(), ElementsAre("later", "outer"));
    step();
    EXPECT_THAT(takeLog(), ElementsAre("fuse"));
}

TEST_F(LoopTest, ACancelledScopeCanBeUsedAgainButAClosedOneCannot) {
    Scope inner(scope);
    // Cancelling drops the scope's own callback that was due in this very frame, but leaves the
    // child scope's callback alone.
    scope.nextFrame([this] { scope.cancel(); });
    scope.nextFrame(note("cancelled"));
    inner.nextFrame(note("inner"));
    step();
    scope.nextFrame(note("again"));
    step();
    EXPECT_THAT(takeLog(), ElementsAre("inner", "again"));

    scope.onClose(note("first"));
    scope.onClose(note("second"));
    inner.onClose(note("inner"));
    inner.everyFrame(note("too late"));
    // Closing takes the child scope with it and runs the child's onClose first, then the scope's
    // own in reverse order. What the child is asked to do afterwards is ignored.
    scope.close();
    inner.nextFrame(note("too late"));
    step();
    EXPECT_THAT(takeLog(), ElementsAre("inner", "second", "first"));
}

TEST_F(LoopTest, EventsReachThoseSubscribedWhenThePostBeganAndMayNest) {
    // Declared ahead of the first handler, which cancels it by reference; it is filled in further
    // down, before the first post.
    Handle leaver;
    scope.on<Ping>([&] {
        log.emplace_back("first");
        leaver.cancel();
        scope.on<Ping>(note("newcomer"));
        // Handled in full before this call returns, so "nested" comes ahead of "last".
        loop.post(Pong{});
        return true;
    });
    leaver = scope.on<Ping>(note("leaver"));
    scope.on<Ping>(note("last"));
    scope.on<Pong>(note("nested"));
    loop.post(Ping{});
    EXPECT_THAT(takeLog(), ElementsAre("first", "nested", "last"));
    loop.post(Ping{});
    // The first handler has now subscribed a second newcomer, but only the one from the earlier
    // post hears this event.
    EXPECT_THAT(takeLog(), ElementsAre("first", "nested", "last", "newcomer"));
}

TEST_F(LoopTest, ANodeMayBeRemovedFromInsideAnyOfItsOwnHandlers) {
    using Hook = std::function<void(Node&, Scope::Action)>;
    const std::pair<std::string, Hook> hooks[] = {
        {"touch", [](Node& node, auto action) { node.onTouch(action); }},
        {"tap", [](Node& node, auto action) { node.scope().listen(node.tapped, action); }},
        {"timer", [](Node& node, auto action) { node.scope().every(1ms, action); }},
        {"tween step",
         [](Node& node, auto action) {
             node.scope().animate(
                 1s, [=](float) { action(); }, action);
         }},
        {"tween end", [](Node& node, auto action) { node.tween({.time = 20ms, .alpha = 0.5f}, action); }},
        {"event", [](Node& node, auto action) { node.scope().on<Ping>(action); }},
        {"contact", [](Node& node, auto action) { node.scope().listen(node.contacted, action); }},
        {"frame", [](Node& node, auto action) { node.scope().everyFrame(action); }},
    };
    addBody({}, {100, 100}, {.type = BodyType::fixed});
    for (const auto& [name, hook] : hooks) {
        // Kept as a plain reference, so that nothing in the test itself can keep the node alive
        // after its removal.
        Node& node = *addBody({}, {100, 100}, {.sensor = true});
        const std::weak_ptr<Node> memory = node.weak_from_this();
        const auto removeAndGoOn = [this, &node, name = name] {
            node.remove();
            // The handler goes on using its node after removing it, so the node has to outlive the
            // call. The callback it asks for next must not run.
            node.setX(1);
            node.scope().nextFrame(note("after removal"));
            log.push_back(name);
        };
        hook(node, removeAndGoOn);
        // Hooked up twice: the first call removes the node, and the second must then be skipped,
        // which leaves a single entry in the log.
        hook(node, removeAndGoOn);
        loop.post(Ping{});
        tap({});
        // Three frames are enough for the 20 ms tween, which ends in its second.
        run(3);
        EXPECT_THAT(takeLog(), ElementsAre(name));
        EXPECT_TRUE(memory.expired()) << name;
        EXPECT_EQ(physics.countBodies(), 1) << name;
    }
}

}  // namespace
}  // namespace crag
