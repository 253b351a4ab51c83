/*
 * Opens the slide show after a run played in full, and again directly as an overlay for several
 * results. The photo in the middle is found out by tapping the Twitter button and reading the file
 * that the scripted client was given. Both of its requests are answered at once and the notice
 * must close before the next swipe or case.
 */
#include "online/OnlineGame.hpp"

namespace crag {
namespace {

// On the screen 640 wide and 360 high this is the point 295, 170.
void tapTwitter(Playtest& test) {
    const Screen& screen = test.game().screen();
    test.tap({screen.width() / 4 + 135, screen.height() - 190});
}

// The finger rests for 400 ms and then goes a tenth further before it lifts, so a swipe of 100
// ends at 110 and one of -40 at -44.
void swipe(Playtest& test, float across) {
    const Vec2 start = test.game().screen().center() - Vec2{0, 110};
    test.touch(1, Phase::began, start);
    test.touch(1, Phase::moved, start + Vec2{across, 0});
    test.wait(400ms);
    test.touch(1, Phase::moved, start + Vec2{across * 1.1f, 0});
    test.touch(1, Phase::ended, start + Vec2{across * 1.1f, 0});
}

/// The file that a touch on the Twitter button posts.
std::string tweetedFile(Playtest& test, ScriptedTwitter& twitter) {
    // The tap has to come first, since it makes the sign-in request that the next line answers.
    tapTwitter(test);
    twitter.session.succeed();
    twitter.update.succeed();
    EXPECT_TRUE(overlayCloses(test));
    return twitter.image;
}

TEST(SlideShow, ShowsThePhotosOfARealRunAndSharesTheOneInTheMiddle) {
    // Fills each row up to 120 cells, as the three rows of the map must be equally long.
    const auto row = [](std::string cells, char fill) {
        return "|" + cells + std::string(120 - cells.size(), fill) + "|\n";
    };
    const auto twitter = std::make_shared<ScriptedTwitter>();
    PlaytestSetup setup = on(Device::desktop, {.twitter = twitter});
    setup.options.screen = {640, 360};
    Course course{row("", '.') + row(".V" + std::string(110, '.') + "P", '.') + row("", '#'), setup};
    // Set before the run begins, so that its photos are captured.
    course.game().settings.capturePhotos.text = "on";
    course.play();
    // With one moment in four taken, a hundred posts make the photo at the start all but certain;
    // the second comes from the speed of the drive.
    for (int i = 0; i < 100; ++i) course.game().post(Screenshot{PhotoReason::blaze});
    course.hold(Key::right);
    ASSERT_TRUE(course.until([&] { return course.sceneName() == scene::levelComplete; }));
    course.wait(2s);
    ASSERT_EQ(course.app().online().photos.numberOfShots(), 2) << "one at the start, and one at speed";

    const Documents& documents = course.engine().documents;
    const auto second = documents.read("screenshot2.png").value();
    // Leaves a gap before the second photo. The show must fill 1 and 3 with title cards and keep
    // the real photo in 2.
    course.engine().documents.remove("screenshot1.png");
    course.tap({50, course.game().screen().height() - 50});
    course.wait(1s);
    ASSERT_EQ(course.sceneName(), scene::slideShow);
    EXPECT_TRUE(documents.read("screenshot1.png").value() == documents.read("screenshot3.png"))
        << "both are title cards";
    EXPECT_TRUE(documents.read("screenshot2.png") == second);

    // The photos lie in the order 3, 1, 2 with 1 in the middle at first. A swipe to the right
    // brings 3, one of -40 is too short to change it, and the fourth to the left stays at 2
    // because the row ends there.
    const std::pair<float, std::string_view> steps[]{{100, "screenshot3.png"},  {-40, "screenshot3.png"},
                                                     {-100, "screenshot1.png"}, {-100, "screenshot2.png"},
                                                     {-100, "screenshot2.png"}, {100, "screenshot1.png"}};
    for (const auto& [across, file] : steps) {
        swipe(course, across);
        EXPECT_EQ(tweetedFile(course, *twitter), file);
    }

    course.tap({80, 80});
    course.wait(500ms);
    EXPECT_EQ(course.sceneName(), scene::levelComplete);
}

TEST(SlideShow, TheTextNamesTheLevelAndItsStoredTime) {
    struct Case {
        int level;
        SceneParams params;
        std::string text;
    };
    // The stored 65.4 s are shown as 01:05, without the fraction. When the next level has already
    // started, 21 stands for the finished 20. A death counts as an attempt in spite of the stored
    // time, and so does level 7, which has none.
    const Case cases[]{
        {20, {}, "I just finished 'Level 20' with a time of 01:05"},
        {21, {.justStartNextLevel = true}, "I just finished 'Level 20' with a time of 01:05"},
        {20, {.isDead = true}, "I attempted Level 20 of Crag Runner - Gravel Gauntlet"},
        {7, {}, "I attempted Level 7 of Crag Runner - Gravel Gauntlet"},
    };
    const auto twitter = std::make_shared<ScriptedTwitter>();
    TestGame test{{.options = {.screen = Vec2{300, 200}}, .services = {.twitter = twitter}}};
    test.settle();
    test.game().progress.saveTime(20, 65400ms);
    for (const auto& [level, params, text] : cases) {
        test.game().common.currentLevel = level;
        test.game().navigation.showOverlay(scene::slideShow, params, 600ms);
        // Longer than the 600 ms given to showOverlay, so the show is in place before the button
        // is tapped.
        test.wait(1s);
        EXPECT_TRUE(test.shows('"' + text + '"')) << text;
        EXPECT_EQ(tweetedFile(test, *twitter), "screenshot1.png");
        EXPECT_EQ(twitter->text, text);
        // Hidden and stepped once, so that the next case opens a new show with its own text.
        test.engine().scenes.hideOverlay();
        test.step();
    }
}

}  // namespace
}  // namespace crag
