/*
 * Drives stage.input with touches, taps and keys, and checks who hears them, in what order and how
 * often. Handlers write short words into the fixture's log, and an expectation compares the whole
 * list, so a call too many fails just as a missing one does. The touch() helper runs a frame after
 * the input it passes on.
 */
#include "TestEngine.hpp"

namespace crag {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public EngineTest {
protected:
    void touch(int finger, Phase phase, Vec2 position) {
        stage.input.touch(finger, phase, position);
        step();
    }

    /// A box that takes the focus of every touch that begins on it, and logs the rest of the touch.
    Ref<Node> addHandle(const std::string& name, Vec2 position) {
        const auto box = addBox({.position = position});
        box->onTouch([=, this](const Touch& touch) {
            if (touch.phase == Phase::began) box->takeFocus(touch);
            if (touch.phase == Phase::moved) log.push_back(name + " moved");
            if (touch.phase == Phase::ended) log.push_back(name + " ended");
            if (touch.phase == Phase::cancelled) log.push_back(name + " cancelled");
            return true;
        });
        return box;
    }
};

TEST_F(InputTest, TouchesGoFrontToBackUntilOneConsumesThem) {
    scope.listen(stage.input.touched, note("stage"));
    const auto back = addBox({});
    back->onTouch(note("back"));
    // The quarter turn takes the child's (0, 200) to (-200, 0), and the group's own (200, 0)
    // brings that to the origin, where both touches land.
    const auto group = stage.root().add<Group>({.position = {200, 0}, .rotation = 90});
    group->onTouch(note("group"));
    const auto child = group->add<Rectangle>({.position = {0, 200}}, Vec2{20, 20});
    child->onTouch(note("child"));
    addBox({.visible = false})->onTouch(note("hidden"));
    addBox({.position = {200, 0}})->onTouch(note("elsewhere"));
    // Fully transparent, yet it hears touches once made touchable, unlike the invisible box above.
    const auto pad = addBox({.alpha = 0});
    pad->makeTouchable();
    pad->onTouch(note("pad"));

    touch(0, Phase::began, {});
    EXPECT_THAT(takeLog(), ElementsAre("pad", "child", "group", "back", "stage"));
    // From here a touch stops at the child: neither its parent group nor the stage hears the
    // second one.
    child->blockInput();
    back->toFront();
    touch(1, Phase::began, {});
    EXPECT_THAT(takeLog(), ElementsAre("back", "pad", "child"));
}

TEST_F(InputTest, EachFingerKeepsItsOwnFocusUntilItLifts) {
    addHandle("left", {100, 0});
    addHandle("right", {300, 0});
    touch(0, Phase::began, {100, 0});
    touch(1, Phase::began, {300, 0});
    touch(0, Phase::moved, {300, 0});
    touch(1, Phase::ended, {700, 0});
    touch(0, Phase::ended, {300, 0});
    // Begins where no box lies. A focus left over from the finger's first touch would log a second
    // "left ended".
    touch(0, Phase::began, {700, 0});
    touch(0, Phase::ended, {700, 0});
    EXPECT_THAT(log, ElementsAre("left moved", "right ended", "left ended"));
}

TEST_F(InputTest, LosingTheWindowEndsHeldTouchesAndKeys) {
    addHandle("box", {});
    scope.listen(stage.input.tapped, note("tap"));
    scope.listen(stage.input.keyChanged, [this](KeyChange change) { log.emplace_back(change.down ? "down" : "up"); });
    stage.input.key(Key::right, true);
    // A repeated press of a held key is not reported: the list has a single "down".
    stage.input.key(Key::right, true);
    touch(0, Phase::began, {});
    stage.input.releaseAll();
    // The key and the finger were already let go by releaseAll, so these late releases add neither
    // a second "up" nor a tap.
    stage.input.key(Key::right, false);
    touch(0, Phase::ended, {});
    EXPECT_THAT(log, ElementsAre("down", "box cancelled", "up"));
}

TEST_F(InputTest, ATapCountsTwoSoonAfterAnotherAtTheSamePlace) {
    std::vector<int> counts;
    scope.listen(stage.input.tapped, [&](const Tap& tap) { counts.push_back(tap.count); });
    // The third tap, at the same place as the second, starts again at 1, and the one at 300 is too
    // far from it to count as its double.
    for (const float x : {0, 10, 10, 300}) tap({x, 0});
    run(60);
    tap({300, 0});
    EXPECT_THAT(std::exchange(counts, {}), ElementsAre(1, 2, 1, 1, 1));

    touch(0, Phase::began, {});
    touch(0, Phase::moved, {100, 0});
    // The finger lifts where it began, but having strayed 100 units on the way it still makes no
    // tap.
    touch(0, Phase::ended, {});
    EXPECT_THAT(counts, IsEmpty()) << "a drag is no tap";
}

}  // namespace
}  // namespace crag
