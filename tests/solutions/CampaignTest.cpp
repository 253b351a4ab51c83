// One player's whole game, through the screens alone.
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "online/Online.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "services/ServiceConfig.hpp"
#include "services/games/GamesFiles.hpp"
#include "solutions/Solution.hpp"

namespace crag {
namespace {

bool showsPicture(const Node& node, const Texture* texture) {
    if (!node.isShown()) return false;
    if (const auto* image = dynamic_cast<const Image*>(&node)) return image->picture().texture == texture;
    const auto* group = dynamic_cast<const Group*>(&node);
    return group &&
           std::ranges::any_of(group->children(), [&](const auto& child) { return showsPicture(*child, texture); });
}

bool showsGoldTrophy(TestGame& game, int lastLevel) {
    const Picture gold = game.game().art.picture(fmt::format("themeEnd/{}LevelsGold", lastLevel));
    return game.sceneName() == scene::themeEnd && showsPicture(game.engine().stage.root(), gold.texture);
}

bool isOnLevel(TestGame& game, int number) {
    return game.sceneName() == scene::gameScene && !game.engine().scenes.isChanging() && game.findLevel() &&
           game.game().common.currentLevel == number;
}

bool isOnResults(TestGame& game) {
    return game.sceneName() == scene::levelComplete || game.sceneName() == scene::levelCompleteTimed;
}

/// By the button that the main menu shows in place of the games service's bar.
void signInToTheGamesService(TestGame& game) {
    game.settle();
    game.tap({300, game.game().screen().height() - 125});
    ASSERT_TRUE(game.until([&] { return !game.app().online().waiting.isOpen(); }, 1s));
    ASSERT_TRUE(game.app().online().gpgs.isConnected());
}

/// The titles of the configured achievements that the games service does not hold as unlocked.
std::vector<std::string> achievementsNotUnlocked(TestGame& game) {
    const std::set<std::string> unlocked = GamesFiles{game.engine().documents}.readAccount().value.unlocked;
    std::vector<std::string> missing;
    for (const AchievementEntry& achievement :
         ServiceConfig::load(game.engine().resources / "services.json").achievements) {
        if (!unlocked.contains(achievement.id)) missing.push_back(achievement.title);
    }
    return missing;
}

/// The long flight rests on three jump photos whose draws pass, so one run may miss it; it has a test of its own below.
const std::vector<std::string> mayBeMissing{"Frequent Flyer"};

/// Wins the level on the screen by its solution, and leaves its results by Next.
void winAndGoOn(TestGame& game, int number) {
    ASSERT_TRUE(game.until([&] { return isOnLevel(game, number); })) << "level " << number << " did not open";
    play(game, solutionOf(number));
    ASSERT_TRUE(game.won()) << game.message();
    game.script("key right up\nkey left up");
    ASSERT_TRUE(game.until([&] { return isOnResults(game); }));
    game.script("settle\nbutton Next");
}

TEST(Campaign, WinsEveryLevelThroughTheScreensEndsBothThemesInGoldAndEarnsTheAchievements) {
    TestGame game;
    // The long flight and the speed are known by the photos taken of them.
    game.game().settings.capturePhotos.text = "on";
    ASSERT_NO_FATAL_FAILURE(signInToTheGamesService(game));
    game.script("tap 1100 520\nsettle\nbutton 1");
    for (int level = 1; level <= levelsPerTheme && !HasFatalFailure(); ++level) winAndGoOn(game, level);
    ASSERT_TRUE(game.until([&] { return showsGoldTrophy(game, levelsPerTheme); })) << "after the chained level";

    game.script("settle\nbutton Next");
    for (int level = levelsPerTheme + 1; level <= lastLevel && !HasFatalFailure(); ++level) winAndGoOn(game, level);
    EXPECT_TRUE(game.until([&] { return showsGoldTrophy(game, lastLevel); })) << "after level " << lastLevel;
    EXPECT_THAT(achievementsNotUnlocked(game), testing::IsSubsetOf(mayBeMissing));
}

/// How many of eight runs of a level's solution, each under its own seed and with photos on, earn the achievement.
int runsEarning(Achievement achievement, int level) {
    constexpr std::uint64_t runs = 8;
    int earned = 0;
    for (std::uint64_t seed = 1; seed <= runs; ++seed) {
        TestGame game({.seed = seed});
        game.game().settings.capturePhotos.text = "on";
        game.script(fmt::format("level {}", level));
        play(game, solutionOf(level));
        earned += game.unlocked(achievement);
    }
    return earned;
}

TEST(Campaign, MostRunsOfTheHarpoonLevelEarnTheLongFlight) {
    EXPECT_GT(runsEarning(Achievement::longAirborne, 29), 4);
}

TEST(Campaign, EveryRunOfTheCanyonLevelEarnsTheSpeedCamera) {
    EXPECT_EQ(runsEarning(Achievement::highSpeed, 30), 8);
}

}  // namespace
}  // namespace crag
