/*
 * Tests how results, times and placed pieces are recorded, stored and read back. finish() and
 * finishTimed() put the counts into game->common, from which progress takes them, and then record
 * the level. A launch() in mid-test starts the game again, so the checks after it see what was
 * stored. Others look into the stored JSON directly.
 */
#include "support/BareGame.hpp"

namespace crag {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::Optional;

class Progress : public BareGame {
protected:
    LevelSaveData& progress() { return game->progress; }
    // Levels count from 1 but the stored list from 0.
    json storedRecord(std::string_view theme, int index) { return stored("levelSaves.json")[theme][index - 1]; }

    // Without a theme, the result goes to the current one in game->common.
    void finish(int index, int cans, std::optional<Theme> theme = {}) {
        game->common.fuelPickupCollected = cans;
        progress().setLevelFuel(index, theme);
    }

    void finishTimed(int index, int cans, std::optional<int> coins) {
        game->common.fuelPickupCollected = cans;
        game->common.coin = coins;
        progress().setLevelFuelTimed(index);
    }

    const PlacedPiece ramp{.id = "a",
                           .category = "genericBuilder",
                           .type = "ramp",
                           .rank = 2,
                           .position = {10.1f, 500},
                           .rotation = 15,
                           .mirrored = true,
                           .properties = Properties{{{"dragIndex", "userNormal"}}}};
};

TEST_F(Progress, APlainLevelKeepsItsBestCount) {
    game->common.currentThemeOption = Theme::desert;
    finish(4, 2);
    finish(4, 1);
    EXPECT_EQ(storedRecord("desert", 4), 2);
    finish(4, 3);
    finish(20, 1, Theme::grass);
    // Levels run from 1 to 20, so neither of these two is recorded: the total below is 3 + 1 = 4.
    finish(0, 3);
    finish(21, 3);

    launch();
    EXPECT_EQ(progress().getAllLevelData(Theme::desert)[3], LevelRecord{.cans = 3});
    EXPECT_EQ(storedRecord("grass", 20), 1);
    EXPECT_EQ(progress().getTotalFuelCans(), 4);
}

TEST_F(Progress, ATimedLevelCountsAttemptsAndKeepsItsLatestRun) {
    EXPECT_EQ(progress().getTry(5), std::nullopt);
    // A reset sets an existing count to 0, but the very first attempt counts as 1 even with a
    // reset.
    for (const auto& [reset, tries] : {std::pair{true, 1}, {false, 2}, {true, 0}, {false, 1}}) {
        progress().timedLevelAttempted(5, reset);
        EXPECT_EQ(progress().getTry(5), tries);
    }
    // Neither call may change the record: the first run has no coin count, and the second is a
    // plain result for a level that is already timed.
    finishTimed(5, 2, std::nullopt);
    finish(5, 3);
    EXPECT_EQ(storedRecord("grass", 5), R"({"try": 1})"_json);

    finishTimed(5, 2, 27);
    EXPECT_EQ(storedRecord("grass", 5), R"({"try": 1, "amount": 4, "coins": 27})"_json);
    // Unlike a plain level, a timed one takes the newer run even when it is worse.
    finishTimed(5, 1, 5);
    EXPECT_EQ(progress().getAllLevelData(Theme::grass)[4],
              (LevelRecord{.cans = 1, .timed = true, .tries = 1, .coins = 5}));
}

TEST_F(Progress, AThemeIsPerfectWithThreeCansALevelAndFiveATimedOne) {
    // Eighteen levels with 3 cans make the 54 below. The timed level adds nothing to this number,
    // but with 29 coins instead of 30 it costs the theme its second flag.
    for (int index = 2; index <= 19; ++index) finish(index, 3);
    finishTimed(20, 2, 30);
    EXPECT_EQ(progress().checkLevels(Theme::grass), (ThemeProgress{false, false, 54}));
    finish(1, 3);
    EXPECT_EQ(progress().checkLevels(Theme::grass), (ThemeProgress{true, true, 57}));
    finishTimed(20, 2, 29);
    EXPECT_EQ(progress().checkLevels(Theme::grass), (ThemeProgress{true, false, 57}));
}

TEST_F(Progress, PiecesAreStoredWithoutTheLevelsOffset) {
    // The offset is subtracted when storing, 500 - (-320) = 820, and added when reading, so an
    // offset of -100 gives 720.
    progress().setLevelPieces(7, {ramp}, -320);
    progress().setLevelPieces(8, {}, 0);
    json record = stored("levelPieces.json")["7"][0];
    // 10.1f is not exactly 10.1 once widened to a double, so x would not equal a literal in the
    // JSON below.
    record.erase("x");
    EXPECT_EQ(record, R"({
        "id": "a", "category": "genericBuilder", "type": "ramp", "rank": 2, "y": 820, "rotation": 15, "anchorX": 1,
        "xScale": -1, "layer": "dynamic", "activityLayer": true, "dragIndex": "userNormal"})"_json);

    launch();
    EXPECT_THAT(progress().getLevelPieces(7, -320), Optional(ElementsAre(ramp)));
    EXPECT_EQ(progress().getLevelPieces(7, -100)->front().position.y, 720);
    // An empty list that was stored differs from a level that was never stored.
    EXPECT_THAT(progress().getLevelPieces(8, 0), Optional(testing::IsEmpty()));
    EXPECT_EQ(progress().getLevelPieces(9, 0), std::nullopt);
}

TEST_F(Progress, UnusableValuesCountAsMissing) {
    // These files must be written before launchWith(), which starts the game that reads them.
    documents.write("levelTimes.json", R"({"1": "fast", "2": 1500.5, "3": -1, "4": 1e300, "x": 1})");
    documents.write("levelPieces.json", R"({"1": 5, "2": [
        7, {"type": "a", "x": 1}, {"x": 1, "y": 2}, {"type": "a", "x": 1e300, "y": 2},
        {"type": "kept", "x": 1, "y": 2, "rotation": "steep", "rank": [], "speed": {}}]})");
    launchWith("levelSaves.json", R"({"grass": ["3", 2, -1, 1e30, {"try": "x", "amount": 4}], "desert": {"1": 3}})");

    // Only the 2 and the timed amount of 4 count; the text, the negative and the huge number do
    // not.
    EXPECT_EQ(progress().getTotalFuelCans(), 6);
    EXPECT_EQ(progress().getTry(5), std::nullopt);
    EXPECT_EQ(stored("levelSaves.json")["desert"], json(std::vector<int>(20)));
    EXPECT_THAT(progress().getAllTime(), ElementsAre(std::pair{2, 1500.5ms}));
    EXPECT_EQ(progress().getLevelPieces(1, 0), std::nullopt);
    // Entries without a usable type or position are dropped. This one has both, so it stays, and
    // its unusable rotation, rank and speed fall back to their defaults.
    EXPECT_THAT(progress().getLevelPieces(2, 0),
                Optional(ElementsAre(PlacedPiece{.type = "kept", .position = {1, 2}})));
}

TEST_F(Progress, OnlyTheFullResetTakesThePieces) {
    finish(1, 3);
    progress().saveTime(1, 9s);
    progress().setLevelPieces(1, {ramp}, 0);
    progress().resetFuelAndTime();
    EXPECT_EQ(game->common.fuelPickupCollected, 0);

    launch();
    EXPECT_EQ(progress().getTotalFuelCans(), 0);
    EXPECT_EQ(progress().getTime(1), std::nullopt);
    EXPECT_TRUE(progress().getLevelPieces(1, 0));
    progress().resetData();
    EXPECT_EQ(stored("levelPieces.json"), json::object());
}

TEST_F(Progress, ABundleIsTakenWholeOrNotAtAll) {
    finish(1, 3);
    progress().saveTime(1, 9s);
    progress().setLevelPieces(1, {ramp}, 0);
    json bundle = progress().getAllData();
    progress().resetData();
    const json empty = progress().getAllData();

    // As merge patches, 7 replaces the whole bundle, null removes theTime, and the last one
    // replaces only the desert list. A refused bundle must leave nothing behind, not even its
    // sound parts.
    for (const auto* damage : {"7", R"({"theTime": null})", R"({"thePieces": []})", R"({"theData": {"desert": 3}})"}) {
        json damaged = bundle;
        damaged.merge_patch(json::parse(damage));
        EXPECT_FALSE(progress().putAllData(damaged)) << damage;
        EXPECT_EQ(progress().getAllData(), empty);
    }

    json shortened = bundle;
    // A short list is filled up to full length, so this one equals the original, in which only
    // level 1 had cans.
    shortened["theData"]["grass"] = json::array({3});
    EXPECT_TRUE(progress().putAllData(shortened));
    EXPECT_EQ(progress().getAllData(), bundle);
    launch();
    EXPECT_EQ(progress().getAllData(), bundle);
}

}  // namespace
}  // namespace crag
