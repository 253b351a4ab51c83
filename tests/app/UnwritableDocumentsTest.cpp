#include <fstream>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "support/Course.hpp"
#include "support/FullDisk.hpp"
#include "support/ReadOnlyFolder.hpp"
#include "support/TestFolder.hpp"

namespace crag {
namespace {

using Files = std::map<std::string, std::string>;
using testing::ContainsRegex;

std::string solutionOf(int level) {
    std::ifstream file(fmt::format(CRAG_PROJECT_DIR "/tests/solutions/level_{:02}.play", level));
    return (std::ostringstream{} << file.rdbuf()).str();
}

bool isPhoto(const std::string& name) {
    return name.starts_with("screenshot");
}

/// A player on the desktop, with photos on.
class Player {
public:
    explicit Player(const TestFolder& documents)
        : game_({.options = {.device = Device::desktop, .documents = documents.path()}}) {
        game_.game().settings.capturePhotos.text = "on";
        game_.game().log.redirect(log_);
    }

    /// Wins the level with every can, and waits on its results.
    void win(int level) {
        game_.script(solutionOf(level));
        game_.wait(4s);
    }

    void signInAndSave() {
        Gpgs& gpgs = game_.app().online().gpgs;
        gpgs.login({});
        game_.wait(1s);
        gpgs.showSavedGames();
        game_.wait(100ms);
        game_.tapText("Save");
        game_.wait(1s);
    }

    void toggleScreenVibration() {
        game_.game().navigation.go(scene::options);
        game_.settle();
        game_.tapText(game_.game().settings.screenVibration.isOn() ? "Screen vibration on" : "Screen vibration off");
        game_.wait(1s);
    }

    TestGame& game() { return game_; }

    /// Once the writes under way are done.
    std::string log() {
        game_.game().progress.finishWriting();
        game_.game().settings.finishWriting();
        return log_.str();
    }

private:
    std::ostringstream log_;
    TestGame game_;
};

/// The documents of a player who has won two levels in two sessions, placing pieces on one, signed in to the games
/// service and saved the game there.
class UnwritableDocuments : public testing::Test {
protected:
    UnwritableDocuments() {
        Player(documents).win(1);
        Player player(documents);
        player.win(3);
        player.signInAndSave();
        stored = filesNow();
    }

    Files filesNow() const {
        Files files;
        for (const std::string& name : documents.names()) files[name] = documents.read(name);
        return files;
    }

    /// The next session: another level won, a setting changed, and the game closed.
    std::string playOn() {
        Player player(documents);
        player.win(4);
        EXPECT_EQ(player.game().game().progress.getAllLevelData(Theme::grass)[3].cans, 3);
        player.toggleScreenVibration();
        return player.log();
    }

    void expectToldOfEveryStore(const std::string& log) {
        for (const char* file : {"levelSaves.json", "levelTimes.json", "levelPieces.json", "settings.json"}) {
            EXPECT_THAT(log, ContainsRegex(std::string("cannot write +") + file)) << log;
        }
    }

    TestFolder documents;
    Files stored;
};

TEST_F(UnwritableDocuments, AReadOnlyFolderKeepsEveryFileAsItWas) {
    ASSERT_THAT(stored, testing::Contains(testing::Key("gamesSavedGames.json")));
    ASSERT_THAT(stored, testing::Contains(testing::Key("screenshot1.png")));
    std::string log;
    {
        const ReadOnlyFolder readOnly(documents.path());
        if (!readOnly.holds()) GTEST_SKIP() << "the folder can be written all the same";
        log = playOn();
    }
    EXPECT_EQ(filesNow(), stored);
    expectToldOfEveryStore(log);
}

// The photos of the last run go when the next run is drawn, on any disk.
TEST_F(UnwritableDocuments, AFullDiskKeepsEveryFileAsItWasButThePhotosOfTheLastRun) {
    std::string log;
    {
        const FullDisk full;
        log = playOn();
    }
    Files kept = stored;
    std::erase_if(kept, [](const auto& file) { return isPhoto(file.first); });
    EXPECT_EQ(filesNow(), kept);
    expectToldOfEveryStore(log);
    EXPECT_THAT(log, ContainsRegex("Cannot write the image .*screenshot1.png"));
}

}  // namespace
}  // namespace crag
