/*
 * Launches the game over missing, damaged and extremely nested documents, and lets a write fail on
 * a full disk. Each test then compares the files left behind with what settings and progress still
 * report.
 */
#include "support/BareGame.hpp"
#include "support/FullDisk.hpp"

namespace crag {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using StoreFiles = BareGame;

TEST_F(StoreFiles, AFirstLaunchLeavesTheDefaults) {
    // ElementsAre also rules out further files, so a first launch must not create levelTimes.json
    // or levelPieces.json.
    EXPECT_THAT(documents.names(), ElementsAre("levelSaves.json", "settings.json"));
    const std::vector<int> zeros(20);
    EXPECT_EQ(stored("levelSaves.json"), (json{{"grass", zeros}, {"desert", zeros}}));
    EXPECT_EQ(stored("settings.json"), R"({
        "screenVibration": "on", "deviceVibration": "off", "capturePhotos": "on", "currentThemeOption": 1,
        "masterVolume": 100, "musicVolume": 44, "engineVolume": 58, "fxVolume": 98, "interfaceVolume": 85})"_json);
}

TEST_F(StoreFiles, EveryDamagedFileIsKeptBesideTheNewOne) {
    // Cut off in the middle, empty, not an object, not valid UTF-8, and nested deeply enough to
    // exhaust the stack of a recursive parser.
    const std::string damages[] = {R"({"grass": [3, 3)", "", "[1]", "{\"\xff\": 1}", std::string(100'000, '[')};
    for (const std::string file : {"settings.json", "levelSaves.json", "levelTimes.json", "levelPieces.json"}) {
        for (const std::string& damage : damages) launchWith(file, damage);
        // A launch need not write the times and pieces, so the reset makes sure that each file
        // exists anew.
        game->progress.resetData();
        EXPECT_TRUE(stored(file).is_object());

        int number = 0;
        for (const std::string& damage : damages) {
            const std::string kept = file + ".damaged-" + std::to_string(++number);
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing 100,000 brackets. The
            // file name is enough.
            EXPECT_TRUE(engine->documents.read(kept) == damage) << kept;
        }
    }
}

TEST_F(StoreFiles, VeryDeepNestingCostsOnlyItsOwnValue) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    documents.write("settings.json", R"({"fxVolume": 7, "junk": )" + deep + "}");
    launchWith("levelSaves.json", R"({"grass": [2, )" + deep + R"(, {"try": 1, "amount": )" + deep + "}]}");

    EXPECT_EQ(stored("settings.json")["fxVolume"], 7);
    // The first level counts 2, and the nested values count nothing. The third level loses its
    // amount but keeps its try.
    EXPECT_EQ(game->progress.getTotalFuelCans(), 2);
    EXPECT_EQ(game->progress.getTry(3), 1);

    json bundle = game->progress.getAllData();
    bundle["thePieces"]["1"] = json::parse(deep);
    EXPECT_TRUE(game->progress.putAllData(bundle));
    EXPECT_THAT(game->progress.getLevelPieces(1, 0), testing::Optional(testing::IsEmpty()));
}

TEST_F(StoreFiles, AFailedWriteIsLoggedAndMadeUpForByTheNext) {
    std::ostringstream logged;
    game->log.redirect(logged);
    game->progress.saveTime(1, 1s);
    // The disk fills for every thread of the game, so the first write must be done before.
    game->progress.finishWriting();
    {
        const FullDisk fullDisk;
        game->progress.saveTime(2, 2s);
        // This has to happen while the disk is still full, or the write might come late and
        // succeed.
        game->progress.finishWriting();
    }
    EXPECT_THAT(logged.str(), testing::ContainsRegex("cannot write +levelTimes.json"));
    EXPECT_EQ(stored("levelTimes.json"), R"({"1": 1000})"_json);

    // Each write holds the whole table, so the lost entry for level 2 arrives together with level
    // 3.
    game->progress.saveTime(3, 2.5ms);
    EXPECT_EQ(stored("levelTimes.json"), R"({"1": 1000, "2": 2000, "3": 2.5})"_json);
}

}  // namespace
}  // namespace crag
