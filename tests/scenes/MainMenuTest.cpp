/*
 * Walks from the main menu to its pages and back, follows the sign-in across launches, and taps
 * the lines of the credits. The taps that open a page are measured from the bottom right corner,
 * so they follow the size of the screen.
 */
#include "Screens.hpp"

namespace crag {
namespace {

Vec2 servicesArea(Screens& game) {
    return {300, game.game().screen().height() - 125};
}

TEST(MainMenu, LeadsToItsThreePagesAndIsNoBiggerOnComingBack) {
    Screens game;
    const int nodes = game.engine().stage.countNodes();
    const auto& announcements = game.record<OptionsScreen>();
    for (const auto& [fromCorner, page] :
         {std::pair{Vec2{330, 270}, scene::levelSelect}, std::pair{Vec2{480, 100}, scene::options},
          std::pair{Vec2{170, 100}, scene::credits}}) {
        game.press(game.game().screen().size - fromCorner);
        EXPECT_EQ(game.sceneName(), page);
        game.press(Vec2{80, 80});
        EXPECT_EQ(game.sceneName(), scene::mainMenu);
        // Coming back must not leave old nodes on the stage, so the count has to match the one at
        // the start.
        EXPECT_EQ(game.engine().stage.countNodes(), nodes);
    }
    // Three pages were opened, but only the visit to the options may announce it.
    EXPECT_EQ(announcements.size(), 1u);
}

TEST(MainMenu, SignsInAgainAtStartUpUntilThePlayerSignsOut) {
    const TemporaryFolder documents;
    const auto connects = [](Screens& game) {
        return game.until([&] { return game.app().online().gpgs.isConnected(); }, 5s);
    };
    {
        // Three games follow one another on one folder: the first connects only after the tap, the
        // second by itself, and the third not at all, since the sign-out was stored.
        Screens game(Device::ios, documents.path());
        EXPECT_FALSE(connects(game));
        game.press(servicesArea(game));
        EXPECT_TRUE(connects(game));
        game.wait(1s);
    }
    {
        Screens game(Device::ios, documents.path());
        EXPECT_TRUE(connects(game));
        game.wait(1s);
        game.open(scene::options);
        game.press(Vec2{game.game().screen().center().x, 720});
        EXPECT_TRUE(game.shows("Loggout Successful"));
    }
    Screens game(Device::ios, documents.path());
    EXPECT_FALSE(connects(game));
}

TEST(Credits, OpensOnlyTheAddressThatIsTapped) {
    Screens game;
    game.open(scene::credits);
    for (const char* line : {"Sound Effects", "Read with libsndfile", "https://xiph.org/vorbis"}) game.press(line);
    EXPECT_THAT(game.engine().system.openedUrls(), testing::ElementsAre("https://xiph.org/vorbis"));
}

}  // namespace
}  // namespace crag
