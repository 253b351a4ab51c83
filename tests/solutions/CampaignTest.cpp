// One player's whole game, through the screens alone.
#include <fmt/format.h>

#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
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

/// Wins the level on the screen by its solution, and leaves its results by Next.
void winAndGoOn(TestGame& game, int number) {
    ASSERT_TRUE(game.until([&] { return isOnLevel(game, number); })) << "level " << number << " did not open";
    play(game, solutionOf(number));
    ASSERT_TRUE(game.won()) << game.message();
    game.script("key right up\nkey left up");
    ASSERT_TRUE(game.until([&] { return isOnResults(game); }));
    game.script("settle\nbutton Next");
}

TEST(Campaign, WinsEveryLevelThroughTheScreensAndEndsBothThemesInGold) {
    TestGame game;
    game.script("settle\ntap 1100 520\nsettle\nbutton 1");
    for (int level = 1; level <= levelsPerTheme && !HasFatalFailure(); ++level) winAndGoOn(game, level);
    ASSERT_TRUE(game.until([&] { return showsGoldTrophy(game, levelsPerTheme); })) << "after the chained level";

    game.script("settle\nbutton Next");
    for (int level = levelsPerTheme + 1; level <= lastLevel && !HasFatalFailure(); ++level) winAndGoOn(game, level);
    EXPECT_TRUE(game.until([&] { return showsGoldTrophy(game, lastLevel); })) << "after level " << lastLevel;
}

}  // namespace
}  // namespace crag
