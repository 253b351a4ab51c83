/*
 * Checks when the waiting overlay closes, what it shows, when its callback runs and that it keeps
 * touches from the scene below. The fixture is itself a settled `TestGame`, so a test moves the
 * game's time on with `wait` and `overlayCloses`, and the durations within one test add up.
 */
#include "online/OnlineGame.hpp"

namespace crag {
namespace {

struct WaitingTest : testing::Test, TestGame {
    WaitingTest() { settle(); }

    Waiting& waiting = app().online().waiting;
    int callbacks = 0;
    Scope::Action countCallback = [this] { ++callbacks; };
};

TEST_F(WaitingTest, ANoticeClosesByItselfAndABusyMessageDoesNot) {
    waiting.wait("Busy");
    EXPECT_FALSE(overlayCloses(*this, 30s));

    waiting.update({.text = "Still busy", .noButton = true});
    EXPECT_FALSE(overlayCloses(*this, 10300ms));
    EXPECT_FALSE(shows("OK"));
    EXPECT_TRUE(overlayCloses(*this, 200ms));

    waiting.update({"First", "Because"});
    wait(2s);
    waiting.update({.text = "Second", .callBack = countCallback});
    // The second update gives no second text, and "Because" stays from the first.
    EXPECT_THAT(texts(), testing::ElementsAre("Second", "Because", "OK"));
    // Since the first update 2 + 3.3 = 5.3 seconds have gone by, and the overlay must close within
    // the next 0.2.
    EXPECT_FALSE(overlayCloses(*this, 3300ms));
    EXPECT_TRUE(overlayCloses(*this, 200ms));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(WaitingTest, OkRunsTheCallbackOnceAfterTheFadeHoweverOftenItIsTouched) {
    waiting.update({.text = "Done", .callBack = countCallback});
    wait(1s);
    tapText("OK");
    tapText("OK");
    wait(300ms);
    EXPECT_EQ(callbacks, 0);
    wait(5s);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(WaitingTest, ANoticeThatArrivesWhileItFadesOutIsStillShown) {
    waiting.wait();
    wait(1s);
    waiting.removeWait();
    // Short enough that the fade is still under way when the next notice comes.
    wait(300ms);
    waiting.update({"Late"});
    wait(2s);
    EXPECT_TRUE(shows("Late"));
    EXPECT_TRUE(overlayCloses(*this));
}

TEST_F(WaitingTest, TakesEveryTouchFromItsFirstFrameAndOutlastsASceneChange) {
    waiting.wait("Busy");
    // No time passes after `wait`, so the overlay has to take this tap before it has faded in.
    tap(game().screen().size - Vec2{326, 220});
    wait(2s);
    EXPECT_EQ(sceneName(), scene::mainMenu);

    game().navigation.go(scene::credits);
    settle();
    EXPECT_EQ(texts().back(), "Busy");
}

}  // namespace
}  // namespace crag
