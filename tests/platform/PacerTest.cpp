/*
 * Hands Pacer made-up clock times, so the number of steps due can be checked without a display or
 * any waiting.
 */
#include <gtest/gtest.h>

#include "platform/system/Pacer.hpp"

namespace crag {
namespace {

TEST(Pacer, RunsSixtyStepsASecondOnEveryDisplay) {
    for (const int rate : {30, 50, 60, 75, 144}) {
        Pacer pacer(0ms);
        int steps = 0;
        for (int refresh = 0; refresh <= 10 * rate; ++refresh) steps += pacer.stepsDue(Millis{1000.0 * refresh / rate});
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
}

TEST(Pacer, ForgetsALongStall) {
    Pacer pacer(0ms);
    // Five seconds would be 300 steps, but only four are handed out, and the rest are dropped
    // rather than made up for a millisecond later.
    EXPECT_EQ(pacer.stepsDue(5000ms), 4);
    EXPECT_EQ(pacer.stepsDue(5001ms), 0);
    EXPECT_GT(pacer.timeToNextStep(5001ms), 15ms);
}

}  // namespace
}  // namespace crag
