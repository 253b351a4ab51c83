/*
 * Runs the same game on different devices and judges the online services from outside, by the
 * messages recorded, the texts on screen, the analytics file and the pages opened. Time passes
 * only through the waits, so the length of each wait decides whether a video has played to its
 * end.
 */
#include "online/OnlineGame.hpp"
#include "services/FileAnalytics.hpp"

namespace crag {
namespace {

TEST(Adverts, OnlyARewardedVideoThatPlaysToItsEndIsRewarded) {
    TestGame test{on(Device::android)};
    Adverts& adverts = test.app().online().adverts();
    const auto& rewards = test.record<RewardedVideoEnded>();

    // None of these three earns a reward: an interstitial left to run, a video closed after 4 s
    // and one ended by the back key. The 6 s after the key would be enough for a whole video, so
    // one that played on unseen would be counted.
    adverts.showInterstitial();
    test.wait(6s);
    adverts.showRewardedVideo();
    test.wait(4s);
    test.tapText("Close");
    adverts.showRewardedVideo();
    pressBackKey(test);
    test.wait(6s);
    EXPECT_EQ(rewards.size(), 0);
    // The advert has to use up the back key itself; passed on, it could have closed the game.
    EXPECT_FALSE(test.engine().system.wantsToQuit());

    adverts.showRewardedVideo();
    test.wait(6s);
    EXPECT_EQ(rewards.size(), 1);
    EXPECT_FALSE(test.shows("Advertising space"));
}

TEST(Online, OnlyAPhoneHasAdvertsAnalyticsAndAStore) {
    const auto config = std::make_shared<ServiceConfig>(ServiceConfig{
        .androidStore = {"https://a.example/?id=", "org.crag"}, .iosStore = {"https://i.example/id", "42"}});
    const std::pair<Device, std::vector<std::string>> cases[]{{Device::desktop, {}},
                                                              {Device::android, {"https://a.example/?id=org.crag"}},
                                                              {Device::ios, {"https://i.example/id42"}}};
    for (const auto& [device, pages] : cases) {
        TestGame test{on(device, {.config = config})};
        Online& online = test.app().online();
        // The calls are the same on the desktop, where they must do nothing, so callers need not
        // ask for the device first.
        online.adverts().showBanner();
        online.analytics().progression(Progression::start, 1);
        online.openRatingPage();
        EXPECT_EQ(test.shows("Advertising space"), device != Device::desktop);
        EXPECT_EQ(test.engine().documents.exists(FileAnalytics::fileName), device != Device::desktop);
        EXPECT_EQ(test.engine().system.openedUrls(), pages);
        online.adverts().hideBanner();
        EXPECT_FALSE(test.shows("Advertising space"));
    }

    // With no store configured, asking for the rating page opens nothing, even on a phone.
    TestGame unconfigured{on(Device::android)};
    unconfigured.app().online().openRatingPage();
    EXPECT_THAT(unconfigured.engine().system.openedUrls(), testing::IsEmpty());
}

}  // namespace
}  // namespace crag
