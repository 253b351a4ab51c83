/*
 * Checks the results of timed levels: how cans and coins turn into a stored amount and time, and
 * how a level without attempts left is barred until a video restores them. finishTimed books a run
 * of 20 seconds, so the stored times differ only by the coins. The attempts are used up beforehand
 * through attempt, two being the limit.
 */
#include "Screens.hpp"

namespace crag {
namespace {

using testing::UnorderedElementsAre;

constexpr const char* videoOffer = "Watch the video for additional attempts";

TEST(LevelCompleteTimed, CountsTenCoinsAsACanAndAMissedCoinAsTenSeconds) {
    struct Case {
        int cans;
        int coins;
        int amount;
        Millis scored;
        const char* clock;
        const char* button;
    };
    // The amount is the cans plus one for each full ten coins: 1 can and 25 coins give 3. The
    // stored time is 20 seconds plus 10 for each coin short of 30, so 25 coins score 70, and 31
    // coins take ten off. In the last two rows the clock stays at 00:20 although 320 and 10
    // seconds are stored.
    for (const Case& each : {Case{2, 30, 5, 20s, "00:20", "Next"}, Case{1, 25, 3, 70s, "01:10", "Next"},
                             Case{0, 7, 0, 250s, "04:10", "Skip"}, Case{1, 0, 1, 320s, "00:20", "Next"},
                             Case{1, 31, 4, 10s, "00:20", "Next"}}) {
        SCOPED_TRACE(each.coins);
        Screens game;
        game.attempt(6, 1);
        game.finishTimed(6, each.cans, each.coins);
        EXPECT_EQ(game.recordOf(6), (LevelRecord{each.amount, true, 1, each.coins}));
        EXPECT_EQ(game.game().progress.getTime(6), each.scored);
        EXPECT_TRUE(game.shows("00:20"));

        game.wait(9s);
        EXPECT_THAT(game.texts(), UnorderedElementsAre(each.clock, ".00", "Menu", "Repeat", each.button));
        EXPECT_EQ(game.unlocked(Achievement::fullAmount), each.amount == 5);

        game.press(each.button);
        EXPECT_EQ(game.common().currentLevel, 7);
    }
}

TEST(LevelCompleteTimed, AwardsAPerfectRunThatIsLeftInMidCount) {
    Screens game;
    game.finishTimed(6, 2, 30);
    game.wait(2s);
    game.press("Menu");
    EXPECT_TRUE(game.unlocked(Achievement::fullAmount));
}

TEST(LevelCompleteTimed, BooksNothingOfALostRun) {
    Screens game;
    // 3 cans and 20 coins would make the full amount of 5 if the run were not lost.
    game.finishTimed(6, 3, 20, {.isDead = true, .message = "You ran out of fuel!"});
    EXPECT_THAT(game.texts(), UnorderedElementsAre("You ran out of fuel!", "Menu", "Repeat", "Skip"));
    game.press("Menu");
    EXPECT_EQ(game.recordOf(6), LevelRecord{});
    EXPECT_FALSE(game.game().progress.getTime(6));
    EXPECT_FALSE(game.unlocked(Achievement::fullAmount));
}

TEST(LevelCompleteTimed, BarsALevelWhoseAttemptsAreUsedUp) {
    Screens game;
    game.attempt(23, 2);
    game.finishTimed(23, 1, 12);
    const LevelRecord before = game.recordOf(23);
    const auto expectGate = [&] {
        EXPECT_THAT(game.texts(), UnorderedElementsAre("Menu", "Video", "Skip", videoOffer));
        EXPECT_EQ(game.common().currentLevel, 23);
        EXPECT_EQ(game.recordOf(23), before);
    };

    // The gate is reached by two ways, from the results of level 22 and from the level select, and
    // neither may touch the record.
    game.finish(22, 3, 5s);
    game.press("Next");
    expectGate();

    game.press("Menu");
    game.press("23");
    expectGate();

    game.press("Video");  // A desktop has no adverts to sit through.
    EXPECT_EQ(game.recordOf(23).tries, 0);
}

TEST(LevelCompleteTimed, OnlyAVideoThatPlaysToItsEndRestoresTheAttempts) {
    Screens game(Device::android);
    game.attempt(6, 2);
    game.finishTimed(6, 0, 0, {.isDead = true});
    game.press("Video");
    game.press("Video");
    // Asking twice starts two videos but restores nothing; the attempts come back on the report
    // that one has finished.
    EXPECT_EQ(game.adverts().videos, 2);
    EXPECT_EQ(game.recordOf(6).tries, 2);

    game.adverts().report(Adverts::Report::rewardedVideoFinished);
    EXPECT_EQ(game.recordOf(6).tries, 0);
    EXPECT_FALSE(game.shows(videoOffer));
    game.press("Play");
    EXPECT_EQ(game.sceneName(), scene::gameScene);
    EXPECT_EQ(game.common().currentLevel, 6);
}

}  // namespace
}  // namespace crag
