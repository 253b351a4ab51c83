/*
 * Plays touches and wheel turns on a slider inside a scroll view and compares its value, the
 * view's offset and a log of events. The helpers run frames after the input so that motion can
 * settle before a test looks at the result.
 */
#include "TestEngine.hpp"
#include "platform/widget/ScrollView.hpp"
#include "platform/widget/Slider.hpp"

namespace crag {
namespace {

using testing::ElementsAre;

/// A view 400 high on content 1000 high, in which lies a slider whose handle travels from x = 132 to 332.
class Widgets : public EngineTest {
protected:
    Widgets() {
        view->content().add<Rectangle>({.anchor = anchor::topLeft}, Vec2{50, 1000});
        scope.listen(slider->tapped, note("tap"));
        scope.listen(slider->changed, [this](int value) { log.push_back(std::to_string(value)); });
    }

    /// The finger rests before it lifts.
    void drag(Vec2 from, Vec2 to) {
        stage.input.touch(0, Phase::began, from);
        stage.input.touch(0, Phase::moved, to);
        run(20);
        stage.input.touch(0, Phase::ended, to);
        run(60);
    }

    void turnWheel(Vec2 position, float notches) {
        stage.input.wheel({position, notches});
        run(90);
    }

    // `view` must be declared before `slider`, whose initializer adds to the view's content.
    Ref<ScrollView> view = stage.root().add<ScrollView>({.position = {0, 100}}, Vec2{600, 400}, 50);
    Ref<Slider> slider = view->content().add<Slider>({.position = {100, 100}}, 264, 50);
};

TEST_F(Widgets, TheSliderFollowsItsFingerAndReportsOnlyThePlayersChanges) {
    // 200 units of travel span 100 values. The slider starts at 50 and a drag of 20 units adds 10,
    // giving 60. The tap at x = 152 jumps to (152 - 132) / 2 = 10, and the long drag stops at 100.
    drag({252, 230}, {272, 130});
    tap({152, 230});
    drag({152, 230}, {900, 700});
    // Clamped to 0 and not logged, as no touch caused it.
    slider->setValue(-5);
    EXPECT_THAT(takeLog(), ElementsAre("60", "10", "tap", "100"));
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(view->offset(), 0);
}

TEST_F(Widgets, ADragScrollsAsFarAsTheContentReaches) {
    drag({500, 400}, {500, 250});
    EXPECT_EQ(view->offset(), 150);
    tap({200, 80});
    EXPECT_EQ(slider->value(), 50) << "it is scrolled out of sight";
    drag({25, 400}, {25, -900});
    // The furthest offset is 1000 + 50 - 400 = 650.
    EXPECT_EQ(view->offset(), 650);
    drag({25, 400}, {25, 2000});
    EXPECT_EQ(view->offset(), 0);
}

TEST_F(Widgets, TheWheelScrollsUnlessSomethingCoversTheView) {
    turnWheel({500, 400}, -2);
    EXPECT_NEAR(view->offset(), 200, 1);
    addBox({.position = {500, 400}});
    turnWheel({500, 400}, 1);
    EXPECT_NEAR(view->offset(), 200, 1);
}

TEST_F(Widgets, TheLatestScrollWinsAndTakesItsTime) {
    view->setScrollHeight(1200);
    view->scrollTo(100, 500ms, note("first"));
    view->scrollToBottom(200ms, note("second"));
    run(6);
    EXPECT_THAT(view->offset(), testing::AllOf(testing::Gt(100), testing::Lt(850)));
    run(60);
    EXPECT_EQ(view->offset(), 850);
    // The scroll that was replaced never runs its action.
    EXPECT_THAT(takeLog(), ElementsAre("second"));
}

}  // namespace
}  // namespace crag
