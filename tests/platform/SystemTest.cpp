/*
 * Tests, with engines that have no window, which strings openUrl() accepts, how the wall clock
 * advances, and that the resources folder is found.
 */
#include "TestEngine.hpp"

namespace crag {
namespace {

TEST(System, OpensWebAddressesOnly) {
    TestEngine engine;
    for (const auto* url : {"file:///etc/passwd", "--help", "", "httpx://a", "https://a b", "http://a\nb"}) {
        EXPECT_FALSE(engine.system.openUrl(url)) << url;
    }
    EXPECT_TRUE(engine.system.openUrl("https://example.org/?a=1&b=$(c)"));
    EXPECT_THAT(engine.system.openedUrls(), testing::ElementsAre("https://example.org/?a=1&b=$(c)"));
}

TEST(System, WithoutAPlayerTheWallClockFollowsGameTime) {
    TestEngine early;
    TestEngine late;
    // Only `late` steps, for 90 s of frames, so the clocks must differ by exactly 90 s.
    late.run(90 * framesPerSecond);
    EXPECT_EQ(late.system.wallClock() - early.system.wallClock(), 90s);
}

TEST(System, FindsTheResourcesFromTheProgramsPlace) {
    EXPECT_TRUE(std::filesystem::equivalent(findResources(), CRAG_PROJECT_DIR "/resources"));
}

}  // namespace
}  // namespace crag
