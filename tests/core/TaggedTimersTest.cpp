/*
 * Runs timers under two tags through pause, resume and cancel. Each callback adds its letter to
 * one string, which shows what fired and in which order.
 */
#include "support/BareGame.hpp"

namespace crag {
namespace {

using TaggedTimersTest = BareGame;

TEST_F(TaggedTimersTest, ATagActsOnTheTimersThatItHasAtThatMoment) {
    TaggedTimers& timers = game->timers;
    std::string fired;
    const auto firedWithin = [&](Millis time) {
        wait(time);
        return std::exchange(fired, "");
    };
    timers["myTimer"].every(1s, [&] { fired += 'a'; });
    // Tags are case-sensitive, so pausing the other one leaves this timer running.
    timers["mytimer"].every(1s, [&] { fired += 'b'; });
    wait(500ms);
    timers.pause("myTimer");
    timers["myTimer"].after(1s, [&] { fired += 'c'; });
    EXPECT_EQ(firedWithin(1s), "bc");

    // The paused timer had 500 ms left and goes on from there.
    timers.resume("myTimer");
    timers.cancel("mytimer");
    EXPECT_EQ(firedWithin(500ms), "a");

    timers["myTimer"].nextFrame([&] {
        // The cancel does not reach the timer added after it.
        timers.cancel("myTimer");
        timers["myTimer"].after(1s, [&] { fired += 'd'; });
    });
    EXPECT_EQ(firedWithin(3s), "d");
}

}  // namespace
}  // namespace crag
