/*
 * Plays whole journeys by script, from the title to a finished level and back, and checks scenes,
 * shown texts and navigation state. The scripts wait with `settle` or `until` between inputs, so
 * that a tap or key meets the screen it is meant for.
 */
#include "support/Course.hpp"

namespace crag {
namespace {

using testing::IsSupersetOf;

/// Its third can is out of reach, so that a win has a penalty.
constexpr const char* firstLevel = R"(
|.........C......|
|................|
|................|
|................|
|................|
|................|
|.V..C..C....P...|
|################|
)";

TEST(Journey, FromTheTitleThroughLevelOneToItsTileAfterARestart) {
    // Outlives both games, so the second one can find what the first one saved.
    const TemporaryFolder documents;
    const PlaytestSetup setup{.options = {.documents = documents.path()}};
    std::string bestTime;
    {
        // The block ends this game before the next one starts on the same folder, which makes it a
        // restart.
        Course game(firstLevel, setup);
        game.game().navigation.go(scene::mainMenu);
        game.script(R"(
            settle
            tap 1100 520
            button 1
            until mode = design
            wait 1000
            play
            key right down
            until result = won
            key right up
            expect cans = 2
            until scene = levelComplete
            settle)");
        const Millis runTime = game.game().trackingTime.timePassed.value();
        EXPECT_TRUE(game.shows(formatTime(runTime).shortForm()));

        game.wait(3s);
        // The missed can adds 30 s to the run time; the wait before gives the results time to show
        // the sum.
        bestTime = formatTime(runTime + 30s).shortForm();
        EXPECT_THAT(game.texts(), IsSupersetOf<std::string>({bestTime, ":30"}));
        game.script("button Next\nexpect level = 2");
    }
    TestGame game(setup);
    game.script("settle\ntap 1100 520\nsettle");
    EXPECT_THAT(game.texts(), IsSupersetOf<std::string>({bestTime + ".", "= 2 / 40"}));
}

TEST(Journey, TheBackKeyLeavesALevelForItsResults) {
    TestGame game({.options = {.device = Device::android}});
    game.script("level 1\nkey back down\nkey back up\nsettle");
    EXPECT_THAT(game.texts(), IsSupersetOf({"Exit Level?", "Menu", "Play", "Skip"}));
}

TEST(Journey, TheExitOptionsOfAFinishedLevelDoNotSpoilTheNextBackKey) {
    Course game(firstLevel, {.options = {.device = Device::android}});
    game.script(R"(
        play
        touch 1 began 1300 720
        until scene = levelComplete
        settle
        key back down
        key back up
        settle
        expect scene = levelSelect)");
    EXPECT_TRUE(game.shows("= 2 / 40"));
    // Finishing the level and leaving its results must not leave this flag set.
    EXPECT_FALSE(game.game().navigation.returnToOptions);
}

}  // namespace
}  // namespace crag
