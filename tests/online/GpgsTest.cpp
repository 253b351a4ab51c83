/*
 * Plays the games service through the main menu's bar and then reads its stored files back with a
 * separate GamesFiles on the same documents folder. The account (achievements and best scores) and
 * the saved slots are two files, so a test can break one and leave the other whole. signIn needs
 * the main menu on screen, because tapBar touches fixed places. Achievements checked before the
 * sign-in are not posted, so a test that wants them in the account checks again afterwards.
 */
#include <nlohmann/json.hpp>

#include "online/OnlineGame.hpp"
#include "services/games/GamesFiles.hpp"
#include "support/FullDisk.hpp"

namespace crag {
namespace {

using nlohmann::json;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr auto threeCans = R"(
|..............|
|.V..C.C.C...P.|
|##############|
)";

/// The main menu's services bar; the sign-in button stands in the same place.
enum class Bar { leaderboards = -64, achievements = 28, savedGames = 110 };

// The enum value is an offset from x = 300, so achievements lie at 328 and saved games at 410.
// Settling comes first because a menu still on its way in might not take the tap.
void tapBar(Playtest& test, Bar part) {
    test.settle();
    test.tap({300.0f + static_cast<int>(part), test.game().screen().height() - 125});
    test.wait(100ms);
}

// A failed ASSERT in a helper leaves only the helper, so the calling test still runs on after a
// failed sign-in.
void signIn(Playtest& test) {
    tapBar(test, Bar::achievements);
    ASSERT_TRUE(overlayCloses(test, 1s));
    ASSERT_TRUE(test.app().online().gpgs.isConnected());
}

void goToMainMenu(Playtest& test) {
    test.game().navigation.go(scene::mainMenu);
    test.settle();
}

// Reads the file anew at each call, so an expectation sees what was really stored and not what the
// service holds in memory.
Account accountOf(Playtest& test) {
    return GamesFiles{test.engine().documents}.readAccount().value;
}

/// A run of every level of the theme with that many cans, stored as the results screen would.
void earn(Game& game, Theme theme, int cans) {
    // setLevelFuel is given no number of cans, so the count has to be in common before the loop.
    game.common.fuelPickupCollected = cans;
    for (int index = 1; index <= levelsPerTheme; ++index) game.progress.setLevelFuel(index, theme);
}

TEST(Gpgs, SignsInEarnsAchievementsSavesAndHasItsProgressBackAfterAReset) {
    Course course{threeCans, on(Device::android)};
    // A Course does not begin on the main menu, and the services bar is there.
    goToMainMenu(course);
    signIn(course);

    course.openLevel(1);
    course.play();
    // The touch is not ended, so it stays held down until the level is complete.
    course.touch(1, Phase::began, course.game().screen().size - Vec2{140, 80});
    ASSERT_TRUE(course.until([&] { return course.sceneName() == scene::levelComplete; }));
    course.wait(3s);
    LevelSaveData& progress = course.game().progress;
    EXPECT_THAT(accountOf(course).unlocked, UnorderedElementsAre("first-can", "full-gauge", "level-one-won"));
    EXPECT_THAT(accountOf(course).bestScores,
                testing::ElementsAre(testing::Pair("level-1", progress.getTime(1).value())));

    goToMainMenu(course);
    tapBar(course, Bar::achievements);
    EXPECT_THAT(course.texts(), IsSupersetOf({"3 of 26 unlocked  -  kept on this device", "Full Tank", "Hidden"}));
    pressBackKey(course);
    EXPECT_FALSE(course.shows("Achievements"));
    EXPECT_FALSE(course.engine().system.wantsToQuit());

    // Taken before the save, to compare with what the load brings back after the reset.
    const json earned = progress.getAllData();
    tapBar(course, Bar::savedGames);
    course.tapText("Save");
    ASSERT_TRUE(comesToShow(course, "Save Successful"));
    ASSERT_TRUE(overlayCloses(course));
    const Slot slot = GamesFiles{course.engine().documents}.readSlots().value.at("CragRunner");
    // The contents of the slot are left open here; the load further down proves them by restoring
    // the progress. The last field has to equal the time stored for level 1.
    EXPECT_THAT(slot, testing::FieldsAre("CragRunner", testing::_, "Save Slot CragRunner",
                                         "images/title/saveGameAsset.png", 3, progress.getTime(1).value()));

    // With the progress emptied and the theme changed, a load that did nothing could not pass:
    // both the earned data and the grass theme must come from the slot.
    progress.resetData();
    course.game().common.currentThemeOption = Theme::desert;
    ASSERT_EQ(progress.getTotalFuelCans(), 0);
    tapBar(course, Bar::savedGames);
    course.tapText("Load");
    ASSERT_TRUE(comesToShow(course, "Load Successful"));
    EXPECT_EQ(progress.getAllData(), earned);
    // A successful load passes through returnScene on its way back to the main menu. The two are
    // awaited in that order, as returnScene is gone once the menu has come.
    EXPECT_TRUE(course.until([&] { return course.sceneName() == scene::returnScene; }, 4s));
    EXPECT_TRUE(course.until([&] { return course.sceneName() == scene::mainMenu; }, 2s));
    EXPECT_EQ(course.game().common.currentThemeOption, Theme::grass);
}

TEST(Gpgs, ASavedGameThatIsNoBundleLeavesTheProgressAlone) {
    TestGame test;
    signIn(test);
    // Two cans in each of the 20 grass levels make the total of 40 that every failed load must
    // leave untouched.
    earn(test.game(), Theme::grass, 2);
    // Among these are JSON cut off in the middle, valid JSON that is an array instead of an
    // object, and an object with both names but nothing under them.
    for (const char* contents : {"", "{\"theData\"", "[1]", R"({"theData": {}, "theTime": {}})"}) {
        // The write itself must succeed, or the load would fail for want of a slot and not because
        // of its contents.
        ASSERT_FALSE(GamesFiles{test.engine().documents}.write(Slots{{"CragRunner", {"CragRunner", contents}}}).error);
        tapBar(test, Bar::savedGames);
        test.tapText("Load");
        EXPECT_TRUE(comesToShow(test, "Load Unsuccessful")) << contents;
        EXPECT_TRUE(overlayCloses(test));
        EXPECT_EQ(test.game().progress.getTotalFuelCans(), 40);
    }
}

TEST(Gpgs, EveryFailureOfTheServiceEndsInANoticeThatCloses) {
    TestGame test;
    // Besides the headline, the notice must name the JSON file that could not be used, and it must
    // close by itself.
    const auto expectNotice = [&](std::string_view text) {
        EXPECT_TRUE(comesToShow(test, text)) << text;
        EXPECT_THAT(test.texts(), testing::Contains(testing::HasSubstr(".json cannot be")));
        EXPECT_TRUE(overlayCloses(test));
    };
    const auto accountFile = test.engine().documents.path(GamesFiles::accountFile);
    const auto slotsFile = test.engine().documents.path(GamesFiles::slotsFile);

    // A folder in the place of the file makes it impossible to read, whatever rights the test runs
    // with. It stays empty, so remove can take it away again.
    create_directory(accountFile);
    tapBar(test, Bar::achievements);
    expectNotice("Loggin Unsuccessful");
    remove(accountFile);
    {
        // The disk is full only while this object lives. Here the account can be read as missing
        // but not written, which has to end in the same notice as the unreadable one.
        const FullDisk full;
        tapBar(test, Bar::achievements);
    }
    expectNotice("Loggin Unsuccessful");
    // A sign-in that failed leaves the setting unset, which differs from the false that a sign-out
    // stores.
    EXPECT_EQ(test.game().settings.gpgsLoggedIn, std::nullopt);

    signIn(test);
    tapBar(test, Bar::savedGames);
    {
        const FullDisk full;
        test.tapText("Save");
        // Keeps the disk full until the save has been tried; without the wait the block could end
        // first.
        test.wait(100ms);
    }
    expectNotice("Save Unsuccessful");

    // The save above failed, so a slots file is written here for the renames below to move.
    ASSERT_FALSE(GamesFiles{test.engine().documents}.write(Slots{{"CragRunner", {"CragRunner"}}}).error);
    for (const std::string action : {"Save", "Load"}) {
        // The list is opened while the file is still whole, and the file is swapped for a folder
        // only then, so it is the chosen action that fails and not the list.
        tapBar(test, Bar::savedGames);
        rename(slotsFile, slotsFile.string() + ".away");
        create_directory(slotsFile);
        test.tapText(action);
        expectNotice(action + " Unsuccessful");
        remove(slotsFile);
        rename(slotsFile.string() + ".away", slotsFile);
    }
}

TEST(Gpgs, TheNextLaunchSignsInAgainUnlessTheServiceHasForgottenThePlayer) {
    // Outlives each game of this test, so settings and account pass from one launch to the next.
    const TemporaryFolder documents;
    const PlaytestSetup setup{.options = {.documents = documents.path()}};
    {
        TestGame first{setup};
        signIn(first);
    }
    // The order matters: the account is removed only for the last launch, which still finds the
    // setting at true from the one before and therefore tries to sign in.
    for (const bool remembered : {true, false}) {
        if (!remembered) remove(documents.path() / GamesFiles::accountFile);
        TestGame next{setup};
        // Nothing is tapped here; the overlay must open because of the stored setting alone.
        EXPECT_TRUE(next.until([&] { return next.app().online().waiting.isOpen(); }, 1s));
        EXPECT_TRUE(overlayCloses(next, 1s));
        EXPECT_EQ(next.app().online().gpgs.isConnected(), remembered);
        // A failed automatic sign-in turns the setting to false.
        EXPECT_EQ(next.game().settings.gpgsLoggedIn, remembered);
    }
}

TEST(Gpgs, OnlyAndroidSubmitsAndASignOutLeavesItsNoticeStanding) {
    TestGame test{on(Device::ios)};
    Online& online = test.app().online();
    signIn(test);
    // Signed in or not, a time submitted on iOS must leave no score in the account.
    online.gpgs.leaderBoardSubmit(1, 5s);
    EXPECT_THAT(accountOf(test).bestScores, testing::IsEmpty());

    online.waiting.update({"Signed out"});
    online.gpgs.logout();
    // Waits the full 2 s and expects a timeout: the sign-out must not close a notice that is
    // already standing.
    EXPECT_FALSE(overlayCloses(test, 2s));
    EXPECT_EQ(test.game().settings.gpgsLoggedIn, false);
}

TEST(Gpgs, TheCheckFollowsTheStoredProgressOfBothThemes) {
    using Ids = std::vector<std::string>;
    struct Case {
        int grass, desert;
        Ids unlocked;
    };
    // One can in each level completes a theme and three make it perfect. So 3 and 2 give
    // every-level but not desert-perfect, while 0 and 3 complete the desert without giving
    // every-level.
    const Case cases[]{
        {0, 0, {}},
        {1, 0, {"every-grass-level"}},
        {0, 3, {"every-desert-level", "desert-perfect"}},
        {3, 2, {"every-grass-level", "grass-perfect", "every-desert-level", "every-level"}},
        {3,
         3,
         {"every-grass-level", "grass-perfect", "every-desert-level", "every-level", "desert-perfect",
          "both-themes-perfect"}},
    };
    for (const auto& [grass, desert, unlocked] : cases) {
        TestGame test;
        earn(test.game(), Theme::grass, grass);
        earn(test.game(), Theme::desert, desert);
        test.game().common.currentLevel = 2;
        // Recording starts before the check, so that a post made while signed out would be caught.
        const auto& posted = test.record<UnlockAchievement>();
        test.app().online().gpgs.checkAchievements();
        EXPECT_THAT(posted, testing::IsEmpty()) << "while signed out";

        signIn(test);
        test.app().online().gpgs.checkAchievements();
        EXPECT_THAT(accountOf(test).unlocked, UnorderedElementsAreArray(unlocked));
        // Revealing depends on the grass levels alone: with 0 and 3 cans, every-desert-level is
        // unlocked without having been revealed.
        EXPECT_THAT(accountOf(test).revealed,
                    UnorderedElementsAreArray(grass ? Ids{"every-desert-level", "every-level"} : Ids{}));
    }
}

TEST(Gpgs, TheShippedConfigurationHasAnIdentifierOfItsOwnForEveryRole) {
    TestGame test{on(Device::android)};
    signIn(test);
    // Runs up to highSpeed, so an achievement added after it in the enum would not be posted here.
    for (int i = 0; i <= static_cast<int>(Achievement::highSpeed); ++i)
        test.game().post(UnlockAchievement{static_cast<Achievement>(i)});
    // Two themes of 20 levels have 40 boards, so level 41 adds none. An identifier used for two
    // levels would make the count come out below 40.
    for (int level = 1; level <= 41; ++level) test.app().online().gpgs.leaderBoardSubmit(level, 5s);
    EXPECT_EQ(accountOf(test).unlocked.size(), 26);
    EXPECT_EQ(accountOf(test).bestScores.size(), 40);
}

}  // namespace
}  // namespace crag
