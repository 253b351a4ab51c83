/*
 * Opens the options of a placed piece by a long press or through the Designer, then uses the
 * mirror, delete and rotate controls. The popup lives in the overlay layer and the tests hold a
 * reference that becomes empty when it closes. Changes that would push the piece into another one
 * are refused and must not reach the records, which a rebuild brings to light.
 */
#include <fmt/core.h>

#include "Workbench.hpp"

namespace crag {
namespace {

bool showsOptions(Workbench& bench) {
    return std::ranges::any_of(bench.level().layers.overLay->children(),
                               [](const auto& child) { return dynamic_cast<PieceOptions*>(child.get()) != nullptr; });
}

TEST(PieceOptions, OpenAfterHalfASecondWithinTenUnits) {
    struct Case {
        float wander;
        Millis time;
        bool opens;
    };
    // The first case keeps both limits, the second wanders too far and the third lets go too
    // early.
    for (const auto [wander, time, opens] : {Case{9.9f, 520ms, true}, {11, 520ms, false}, {5, 420ms, false}}) {
        Workbench bench("offer plank");
        bench.script("place plank 900 700");
        const Vec2 start = bench.mapToScreen({1000, 690});
        bench.touch(0, Phase::began, start);
        bench.touch(0, Phase::moved, start + Vec2{wander, 0});
        bench.wait(time);
        // Once the options are open, this slip must not drag the piece. Otherwise it is an
        // ordinary drag and moves the piece from 900 to 950.
        bench.touch(0, Phase::ended, start + Vec2{50, 0});
        // The wait would expose options that still open after the finger has gone.
        bench.wait(1s);
        EXPECT_EQ(showsOptions(bench), opens) << wander;
        EXPECT_THAT(bench.cornerOf(*bench.pieces().front()), IsAt(Vec2{opens ? 900.0f : 950.0f, 700})) << wander;
    }
}

TEST(PieceOptions, OfferWhatTheKindAllowsAndCloseWithAPanTheClearButtonOrARun) {
    Workbench bench("offer plank\noffer ramp200x66\noffer drum");
    const auto open = [&](const char* kind, bool mirrors, bool rotates) {
        // Each kind is offered only once, so the clear has to give back the previous piece before
        // the next can be placed.
        bench.script(fmt::format("clear\nplace {} 900 700", kind));
        const auto options = bench.designer().openOptions({910, 690});
        EXPECT_EQ(options->mirrorButton->isShown(), mirrors) << kind;
        EXPECT_EQ(options->rotateHandle->isShown(), rotates) << kind;
        return options;
    };
    for (const char* closing : {"tap 300 300", "clear", "play\nstop"}) {
        const auto options = open("plank", false, true);
        bench.script(closing);
        EXPECT_FALSE(options) << closing;
    }
    open("ramp200x66", true, false);
    open("steelDrum", false, false);
}

TEST(PieceOptions, DeleteActsOnlyOnAReleaseInsideItsButton) {
    Workbench bench("offer plank");
    bench.script("place plank 900 700");
    const Vec2 button = bench.designer().openOptions({910, 690})->deleteButton->contentBounds().center();
    const auto press = [&](Phase end, Vec2 slip) {
        bench.touch(0, Phase::began, button);
        bench.touch(0, end, button + slip);
        return bench.remaining("plank");
    };
    // A slip of 60 units leaves the button and one of 40 stays on it. A cancelled touch deletes
    // nothing even without a slip.
    EXPECT_EQ(press(Phase::ended, {0, 60}), 0);
    EXPECT_EQ(press(Phase::cancelled, {}), 0);
    EXPECT_EQ(press(Phase::ended, {0, 40}), 1);
    EXPECT_FALSE(showsOptions(bench));
}

TEST(PieceOptions, RefuseAMirrorOrATurnIntoAnotherPiece) {
    Workbench bench("offer plank\noffer ramp200x100");
    // The plank reaches 40 units into the ramp's box, which is allowed because the slope leaves
    // that corner empty. Mirrored, the ramp would have its high side there.
    bench.script("place ramp200x100 900 700\nplace plank 740 640");
    EXPECT_THAT([&] { bench.script("mirror 1050 690"); }, IsRefused("refused to mirror"));
    EXPECT_THAT([&] { bench.script("rotate 840 630 45"); }, IsRefused("refused to turn"));

    bench.rebuild();
    EXPECT_FALSE(bench.pieces()[0]->isMirrored());
    EXPECT_EQ(bench.pieces()[1]->rotation(), 0);
    // A refusal would throw, so this line shows that the opposite turn is free, and that the same
    // mirror works once the plank has moved away.
    bench.script("rotate 840 630 -45\nmove 840 627 840 300\nmirror 1050 690");
}

TEST(PieceOptions, TheHandleTurnsThePieceThroughEveryStep) {
    Workbench bench("offer plank");
    bench.script("place plank 900 700");
    const auto options = bench.designer().openOptions({910, 690});
    const auto piece = bench.pieces().front();
    const Vec2 center = piece->localToContent({});
    // Turning this vector leads the finger round the piece on a circle, at the distance where the
    // handle was caught.
    const Vec2 spoke = options->rotateHandle->position() - center;
    std::set<float> shown;
    bench.touch(0, Phase::began, center + spoke);
    // The finger advances by 2 degrees but the piece turns in steps of 15, so the 46 moves show
    // just seven angles, none of them skipped.
    for (float degrees = 0; degrees <= 90; degrees += 2) {
        bench.touch(0, Phase::moved, center + spoke.rotated(degrees));
        shown.insert(piece->rotation());
    }
    EXPECT_THAT(shown, testing::ElementsAre(0, 15, 30, 45, 60, 75, 90));
    // The delete button stays hidden while the handle is held and returns with the release.
    EXPECT_FALSE(options->deleteButton->isShown());

    bench.touch(0, Phase::ended, center + spoke.rotated(90));
    EXPECT_TRUE(options->deleteButton->isShown());
    // The plank now stands upright, so the handle has to move to its new right edge, 10 units away
    // from it.
    EXPECT_NEAR(options->rotateHandle->contentBounds().x, piece->contentBounds().right() + 10, 0.1);
}

}  // namespace
}  // namespace crag
