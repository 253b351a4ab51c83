/*
 * Plays the solution of each level that has a map six times, each in a fresh game, with its lines
 * rewritten by a Variation before they go to the script runner. A run counts only when the level
 * is won with the full number of pickups. A second test holds the right key alone, and expects
 * that to be enough on level 1 and on no other.
 */
#include <sstream>

#include "solutions/Solution.hpp"

namespace crag {
namespace {

/// One way in which a person's run differs from the script's.
struct Variation {
    std::string name;
    std::uint64_t seed = 1;
    Vec2 screen{1280, 720};
    Vec2 misplacement;
    bool slowToReact = false;

    // With a misplacement of {4, -2}, a piece placed at 100 200 goes to 104 198. A place line
    // whose corner does not parse stays as it is.
    std::string applyTo(const std::string& line) const {
        std::istringstream words(line);
        std::string command;
        std::string type;
        Vec2 corner;
        words >> command;
        // Presses and releases are both held back, and the waits add up, so that the lines after
        // them come later too.
        if (command == "key" && slowToReact) return "wait 17\n" + line;
        if (command != "place" || !(words >> type >> corner.x >> corner.y)) return line;
        return fmt::format("place {} {} {}", type, corner.x + misplacement.x, corner.y + misplacement.y);
    }
};

bool tookEverything(const Common& run, bool timed) {
    return timed ? run.fuelPickupCollected == 2 && run.coin == 30 : run.fuelPickupCollected == 3;
}

class Levels : public testing::TestWithParam<int> {};

TEST_P(Levels, AreWonByTheirSolutionsWithSomeSlack) {
    const Variation variations[]{
        {.name = "as written"},
        {.name = "another seed at 1920x1080", .seed = 2, .screen = {1920, 1080}},
        {.name = "another seed at 4:3", .seed = 3, .screen = {2048, 1536}},
        {.name = "pieces to the left", .seed = 4, .misplacement = {-4, 0}},
        {.name = "pieces to the right and higher", .seed = 5, .misplacement = {4, -2}},
        {.name = "keys a frame late", .seed = 6, .slowToReact = true},
    };
    for (const Variation& variation : variations) {
        TestGame game({.options = {.screen = variation.screen}, .seed = variation.seed});
        game.openLevel(GetParam());
        const bool timed = game.level().map.timed;
        auto lines = solutionOf(GetParam());
        for (std::string& line : lines) line = variation.applyTo(line);

        EXPECT_NO_THROW(play(game, lines)) << variation.name;
        const Common& run = game.game().common;
        EXPECT_TRUE(game.won() && tookEverything(run, timed)) << variation.name << ": " << run.fuelPickupCollected
                                                              << " cans, " << *run.coin << " coins. " << game.message();
    }
}

TEST_P(Levels, AskForMoreThanHoldingRightAfterTheFirst) {
    TestGame game;
    game.openLevel(GetParam());
    // Read before the run, which may go on to another level.
    const bool timed = game.level().map.timed;
    EXPECT_EQ(game.level().map.customPieces.empty(), timed || GetParam() == 1);

    game.script(timed ? "until running = true\nkey right down" : "play\nkey right down");
    const Common& run = game.game().common;
    const auto passedTheBomb = [&] { return run.currentLevel != GetParam(); };
    const bool ended = game.until([&] { return game.ending() || passedTheBomb(); }, 40s);
    // Level 1 must meet the whole condition. Another level may even be won, as long as a pickup is
    // missed.
    EXPECT_EQ(ended && (game.won() || passedTheBomb()) && tookEverything(run, timed), GetParam() == 1);
}

INSTANTIATE_TEST_SUITE_P(All, Levels, testing::ValuesIn(shippedLevels()),
                         [](const auto& level) { return fmt::format("Level{:02}", level.param); });

}  // namespace
}  // namespace crag
