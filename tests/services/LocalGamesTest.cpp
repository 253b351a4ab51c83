/*
 * Tests a games service that keeps the sign-in, achievements, scores and saved games in local
 * files. The fixture holds on to one folder, while launch replaces the service as a new start of
 * the app would, so whatever survives must have come from the files. Requests go through ask,
 * which checks that the answer arrives with the next frame and not during the call.
 */
#include <climits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/system/Documents.hpp"
#include "services/ServiceConfig.hpp"
#include "services/games/LocalGames.hpp"
#include "support/FullDisk.hpp"
#include "support/TestFolder.hpp"

namespace crag {
namespace {

using Session = GamesService::Session;
using enum AchievementRow::State;
using testing::ElementsAre;
using testing::FieldsAre;

// Keeps the rows of the last call for the tests to read and never runs the actions it is handed.
struct NotedScreens final : GamesScreens {
    void showLeaderboards(const std::vector<LeaderboardRow>& rows, Scope::Action) override { leaderboards = rows; }
    void showAchievements(const std::vector<AchievementRow>& rows, Scope::Action) override { achievements = rows; }
    void showSlots(const std::string&, const std::vector<Slot>&, GamesService::Chosen) override {}

    std::vector<LeaderboardRow> leaderboards;
    std::vector<AchievementRow> achievements;
};

struct LocalGamesTest : testing::Test {
    LocalGamesTest() { launch(); }

    void launch() {
        auto made = std::make_unique<NotedScreens>();
        // The pointer is taken before ownership moves into the service. It is valid until the next
        // launch, which destroys the old service and its screens.
        screens = made.get();
        games.emplace(loop, documents, config, std::move(made));
    }

    /// The answer to a request, which must not come before the frame is over.
    template <class Value, class... Parameters>
    Result<Value> ask(void (LocalGames::*request)(Parameters...), auto... arguments) {
        const auto answer = std::make_shared<std::optional<Result<Value>>>();
        (*games.*request)(arguments..., [answer](const Result<Value>& result) { *answer = result; });
        EXPECT_FALSE(*answer);
        loop.beginFrame();
        // Throws if the frame brought no answer, so a lost reply fails the test.
        return answer->value();
    }

    Result<Session> signIn(bool userInitiated = true) { return ask<Session>(&LocalGames::signIn, userInitiated); }
    Result<Slot> open(bool create) { return ask<Slot>(&LocalGames::openSlot, "one", create); }
    Result<> save(const char* contents) { return ask<Nothing>(&LocalGames::saveSlot, Slot{"one", contents}); }

    const ServiceConfig config{
        .achievements = {{"", "a", "A", "Do a"}, {"", "b", "B", "Do b", true}, {"", "c", "C", "Do c", true}},
        .leaderboards = {{"", "1", "First"}, {"", "2", "Second"}}};
    TestFolder folder;
    Documents documents{folder.path()};
    Loop loop;
    NotedScreens* screens = nullptr;
    // Declared last so that it is destroyed first, before the loop and the documents it was given.
    std::optional<LocalGames> games;
};

TEST_F(LocalGamesTest, ASilentSignInOnlyTakesUpAnEarlierOne) {
    EXPECT_EQ(signIn(false).value, Session::loggedOut);
    EXPECT_EQ(signIn().value, Session::loggedIn);

    launch();
    EXPECT_FALSE(games->isSignedIn());
    EXPECT_EQ(signIn(false).value, Session::loggedIn);
    games->signOut();
    EXPECT_FALSE(games->isSignedIn());

    launch();
    EXPECT_EQ(signIn(false).value, Session::loggedOut);
}

TEST_F(LocalGamesTest, KeepsWhatASignedInPlayerEarnsAcrossLaunches) {
    // Comes before the sign-in and so is dropped: c is still hidden, with blank texts, at the end.
    games->unlock("c");
    signIn();
    games->unlock("a");
    games->reveal("b");
    // The lowest score wins, so 7 stays although 8 comes later.
    for (const Millis score : {9s, 7s, 8s}) games->submitScore("2", score);

    launch();
    signIn(false);
    games->showAchievements({});
    EXPECT_THAT(screens->achievements, ElementsAre(FieldsAre(unlocked, "A", "Do a"), FieldsAre(locked, "B", "Do b"),
                                                   FieldsAre(hidden, "", "")));
    games->showLeaderboards(std::nullopt, {});
    EXPECT_THAT(screens->leaderboards, ElementsAre(FieldsAre("First", std::nullopt), FieldsAre("Second", Millis{7s})));
    games->showLeaderboards("2", {});
    EXPECT_THAT(screens->leaderboards, ElementsAre(FieldsAre("Second", Millis{7s})));
}

TEST_F(LocalGamesTest, ASaveThatFailsSaysSoAndLeavesTheEarlierOne) {
    EXPECT_TRUE(open(true).error) << "not signed in";
    signIn();
    EXPECT_TRUE(open(false).error);
    EXPECT_FALSE(open(true).error);
    EXPECT_FALSE(save("earlier").error);
    {
        // The disk is full only within this block; opening the slot afterwards must find the
        // earlier contents whole.
        const FullDisk full;
        EXPECT_TRUE(save("later").error);
    }
    EXPECT_EQ(open(false).value.contents, "earlier");
}

TEST_F(LocalGamesTest, SetsDamagedFilesAsideAndStartsAfresh) {
    // One file is valid JSON with a value of the wrong type, the other breaks off. Both must be
    // set aside, while signing in and saving still work.
    folder.write(GamesFiles::accountFile, R"({"signedIn": true, "unlocked": 7})");
    folder.write(GamesFiles::slotsFile, "{\"one\": ");
    EXPECT_FALSE(signIn().error);
    EXPECT_TRUE(open(false).error);
    EXPECT_FALSE(save("new").error);
    EXPECT_THAT(folder.names(),
                testing::IsSupersetOf({"gamesAccount.json.damaged-1", "gamesSavedGames.json.damaged-1"}));
}

TEST_F(LocalGamesTest, KeepsASavedGameWhoseProgressNoRunCouldGive) {
    using nlohmann::json;
    // Progress is brought into the range from 0 to INT_MAX instead of the slot being refused:
    // 2147483648 is one above INT_MAX and is read as INT_MAX, -7 as 0, and 12.7 loses its
    // fraction. The file is rewritten for each row under the same service.
    for (const auto& [progress, read] :
         {std::pair<json, int>{1e300, INT_MAX}, {2147483648u, INT_MAX}, {-7, 0}, {12.7, 12}}) {
        const json slot{{"name", "one"},    {"contents", "kept"},   {"description", ""},
                        {"coverImage", ""}, {"progress", progress}, {"playedTime", 1}};
        folder.write(GamesFiles::slotsFile, json{{"one", slot}}.dump());
        signIn();
        const auto opened = open(false);
        EXPECT_FALSE(opened.error) << progress;
        EXPECT_EQ(opened.value.contents, "kept") << progress;
        EXPECT_EQ(opened.value.progress, read) << progress;
    }
}

}  // namespace
}  // namespace crag
