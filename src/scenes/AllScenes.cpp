/*
 * Ties each scene name to a factory for its page type. Nothing is built here: the engine calls the
 * factory with a SceneSetup, which is joined with the game and the online services into the
 * PageSetup that the page's constructor takes.
 */
#include "scenes/AllScenes.hpp"

#include "scenes/GameScene.hpp"
#include "scenes/ReturnScene.hpp"
#include "scenes/SlideShow.hpp"
#include "scenes/menu/Credits.hpp"
#include "scenes/menu/MainMenu.hpp"
#include "scenes/options/OptionsPage.hpp"
#include "scenes/results/LevelComplete.hpp"
#include "scenes/results/LevelCompleteTimed.hpp"
#include "scenes/results/ThemeEnd.hpp"
#include "scenes/select/LevelSelect.hpp"

namespace crag {
namespace {

template <class Kind>
void add(std::string_view name, Game& game, Online& online) {
    // The factory keeps references to `game` and `online`, so both must outlive its last call. A
    // new kind of scene needs a constructor that takes a PageSetup and a line below.
    game.engine.scenes.add(name, [&](const SceneSetup& setup) {
        return std::make_unique<Kind>(PageSetup{setup, game, online});
    });
}

}  // namespace

void addAllScenes(Game& game, Online& online) {
    add<MainMenu>(scene::mainMenu, game, online);
    add<Credits>(scene::credits, game, online);
    add<OptionsPage>(scene::options, game, online);
    add<QuestionPrompt>(scene::questionPromptScene, game, online);
    add<LevelSelect>(scene::levelSelect, game, online);
    add<GameScene>(scene::gameScene, game, online);
    add<SlideShow>(scene::slideShow, game, online);
    add<LevelComplete>(scene::levelComplete, game, online);
    add<LevelCompleteTimed>(scene::levelCompleteTimed, game, online);
    add<ThemeEnd>(scene::themeEnd, game, online);
    add<ReturnScene>(scene::returnScene, game, online);
}

}  // namespace crag
