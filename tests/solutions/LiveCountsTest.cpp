// What lives in the game comes back to the same counts after a level, however often it is played.
#include <nlohmann/json.hpp>

#include "playtest/ResidentMemory.hpp"
#include "playtest/State.hpp"
#include "solutions/Solution.hpp"
#include "ui/SquareButton.hpp"

namespace crag {
namespace {

using testing::Each;
using testing::Eq;

constexpr Vec2 backButton = Vec2::both(SquareButton::cornerInset);

/// The game as shipped, photos and all.
class Player : public TestGame {
public:
    Player() { game().settings.capturePhotos.text = "on"; }

    std::string live() { return fieldOf(*this, "live").dump(); }
};

/// The address sanitizer keeps freed memory aside for a while, so that resident memory tells nothing there.
#ifdef __SANITIZE_ADDRESS__
constexpr bool keepsFreedMemory = true;
#else
constexpr bool keepsFreedMemory = false;
#endif

/// Taken after the first rounds, which fill the caches of pictures and sounds.
void expectResidentMemoryToStayWithin(double megabytes, const std::vector<double>& afterEach) {
    if (keepsFreedMemory) return;
    EXPECT_LT(std::ranges::max(afterEach) - afterEach.front(), megabytes) << testing::PrintToString(afterEach);
}

TEST(LiveCounts, ComeBackAfterEachOfThirtyWinsOfALevel) {
    constexpr int level = 38;
    const std::vector<std::string> solution = solutionOf(level);
    Player game;
    game.openLevel(level);
    std::vector<std::string> afterEach;
    std::vector<double> resident;
    for (int run = 1; run <= 30; ++run) {
        if (run > 1) {
            // The level comes back with the pieces of the last run, which the solution places again.
            game.script("button Repeat\nsettle");
            ASSERT_TRUE(game.until([&] { return game.findLevel(); }));
            game.script("settle\nclear");
        }
        play(game, solution);
        ASSERT_TRUE(game.won()) << "run " << run << ": " << game.message();
        game.engine().stage.input.releaseAll();
        game.script("until scene = levelComplete\nsettle\nwait 5000");
        afterEach.push_back(game.live());
        if (run > 2) resident.push_back(residentMegabytes());
    }
    EXPECT_THAT(afterEach, Each(Eq(afterEach.front())));
    expectResidentMemoryToStayWithin(16, resident);
}

/// Drives for two seconds, and leaves through the results of giving up and the level select.
void playALittleOf(Player& game, int level) {
    game.openLevel(level);
    game.script(game.level().map.timed ? "until running = true" : "play");
    game.script("touch 1 began 1300 720\nwait 2000\ntouch 1 ended 1300 720");
    game.tap(backButton);
    game.script("button Menu\nsettle");
    game.tap(backButton);
    game.settle();
}

TEST(LiveCounts, ComeBackToTheMainMenuAfterEachLevelOfTwoTours) {
    Player game;
    game.settle();
    const std::string before = game.live();
    std::vector<double> resident;
    for (int tour = 1; tour <= 2; ++tour) {
        for (const int level : shippedLevels()) {
            playALittleOf(game, level);
            ASSERT_EQ(game.live(), before) << "tour " << tour << ", level " << level;
        }
        resident.push_back(residentMegabytes());
    }
    expectResidentMemoryToStayWithin(16, resident);
}

}  // namespace
}  // namespace crag
