/*
 * Follows scenes and overlays through their lives. A TellingScene posts a Moment at its turning
 * points, the fixture writes its text into the log, and the tests compare that log with the
 * expected order of calls. Hooks made by at() listen to the same events, which lets a test act in
 * the middle of a change.
 */
#include "TestEngine.hpp"

namespace crag {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Posted by a scene at every turn of its life.
struct Moment {
    std::string text;
};

class TellingScene final : public Scene {
public:
    TellingScene(const SceneSetup& setup, std::string name) : Scene(setup), name_(std::move(name)) {
        // Covers the origin, where tap({}) lands, so "pressed" tells which scene the input
        // reached.
        view().add<Rectangle>({}, Vec2{100, 100})->onPress([this] { tell("pressed"); });
        tell("made");
    }

    void willEnter() override { tell("willEnter"); }
    void didEnter() override { tell("didEnter"); }
    void willExit() override { tell("willExit"); }
    void didExit() override { tell("didExit"); }
    // Only the scene named "kept" is used again when it is returned to.
    bool isKept() const override { return name_ == "kept"; }

private:
    void tell(const std::string& what) const { scope().post(Moment{name_ + " " + what}); }

    std::string name_;
};

class ScenesTest : public EngineTest {
protected:
    ScenesTest() {
        for (const std::string name : {"menu", "level", "kept", "popup"}) {
            // The name is captured by value, as the factory is called long after this loop has
            // ended.
            scenes.add(name, [name](const SceneSetup& setup) { return std::make_unique<TellingScene>(setup, name); });
        }
        scenes.go("menu");
        // Subscribed after the first go, so that the menu's own entrance stays out of the log.
        scope.on<Moment>([this](const Moment& moment) { log.push_back(moment.text); });
    }

    // Runs the action when a scene posts exactly this text, while that scene is still in the call
    // that posted it. The hook stays until its Handle is cancelled or the scope ends.
    Handle at(std::string text, Scope::Action action) {
        return scope.on<Moment>([=](const Moment& moment) {
            if (moment.text == text) action();
        });
    }
};

TEST_F(ScenesTest, AChangeRunsInOrderAndIgnoresTouchesAndTheBackKey) {
    const int nodes = stage.countNodes();
    scope.listen(stage.input.keyChanged, note("key"));
    scenes.go("level", {.fade = 500ms});
    // The old scene is told within go itself, while the new one is made in the next frame.
    EXPECT_THAT(takeLog(), ElementsAre("menu willExit"));
    step();
    EXPECT_THAT(takeLog(), ElementsAre("level made"));
    stage.input.key(Key::back, true);
    stage.input.key(Key::back, false);
    tap({});
    // 500 ms are 30 frames, and either half of the change is timed as a tap, 28 frames and one
    // more, so that the switch is caught in its exact frame.
    run(28);
    EXPECT_THAT(takeLog(), IsEmpty());
    step();
    EXPECT_THAT(takeLog(), ElementsAre("menu didExit", "level willEnter"));
    tap({});
    run(28);
    EXPECT_THAT(takeLog(), IsEmpty());
    step();
    stage.input.key(Key::back, true);
    tap({});
    EXPECT_THAT(takeLog(), ElementsAre("level didEnter", "key", "level pressed"));
    EXPECT_EQ(scenes.previousName(), "menu");
    // The menu and the level have equally many nodes, so an equal count means that neither the old
    // scene nor the fade left one behind.
    EXPECT_EQ(stage.countNodes(), nodes);
}

TEST_F(ScenesTest, AChangeAskedForDuringAnotherFollowsItAndAKeptSceneIsMadeOnce) {
    scenes.go("kept");
    // Waits for the change to "kept" to finish instead of replacing it, which is why "kept" is the
    // previous scene afterwards.
    scenes.go("level");
    run(5);
    EXPECT_EQ(scenes.currentName(), "level");
    EXPECT_EQ(scenes.previousName(), "kept");
    takeLog();
    scenes.go("kept");
    run(5);
    // There is no "kept made": the scene from the first visit enters again.
    EXPECT_THAT(log, ElementsAre("level willExit", "level didExit", "kept willEnter", "kept didEnter"));
}

TEST_F(ScenesTest, AnOverlayIsModalUntilItHasGone) {
    scope.listen(stage.input.touched, [this](const Touch& touch) {
        if (touch.phase == Phase::began) log.emplace_back("stage pressed");
    });
    scenes.showOverlay("popup");
    tap({});
    // Lies outside the popup's box, yet the stage does not hear it while the overlay is up.
    tap({600, 400});
    EXPECT_THAT(takeLog(), ElementsAre("popup made", "popup willEnter", "popup didEnter", "popup pressed"));
    scenes.hideOverlay(100ms);
    // The overlay is still fading, so this tap reaches neither the popup nor the menu beneath it.
    tap({});
    run(10);
    tap({});
    tap({600, 400});
    EXPECT_THAT(takeLog(), ElementsAre("popup willExit", "popup didExit", "menu pressed", "stage pressed"));
}

TEST_F(ScenesTest, AnOverlayMayChangeTheSceneAtAnyMomentOfItsLife) {
    for (const char* moment :
         {"popup willEnter", "popup didEnter", "popup pressed", "popup willExit", "popup didExit"}) {
        const Handle hook = at(moment, [this] { scenes.go("level"); });
        scenes.showOverlay("popup");
        tap({});
        // In some rounds the change of scene may have ended the overlay by now. Hiding it again
        // must not bring a second "popup didExit".
        scenes.hideOverlay();
        run(5);
        // A hook left in place would ask for "level" again in the rounds that follow.
        hook.cancel();
        EXPECT_EQ(scenes.overlayName(), "") << moment;
        EXPECT_EQ(std::ranges::count(log, "popup didExit"), 1) << moment;
        // Comes last because takeLog empties the log for the next round. From the second round on
        // "level" is already the current scene, and going to it must still enter it once.
        EXPECT_EQ(std::ranges::count(takeLog(), "level didEnter"), 1) << moment;
    }
}

}  // namespace
}  // namespace crag
