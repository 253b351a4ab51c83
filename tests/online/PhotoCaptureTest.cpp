/*
 * Posts the messages of a run to PhotoCapture and checks the photos it counts and the files it
 * writes. A photo counts in numberOfShots when it is taken, but its file normally waits until the
 * watched dynamic group is cleared; a sixth moment or low memory writes earlier. Moments are taken
 * by chance and followed by a quiet time, so the helpers post many times and then wait. startRun
 * puts the counting back to its beginning.
 */
#include "online/OnlineGame.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Watches a blue stand-in for a level, on a small screen.
struct PhotoCaptureTest : testing::Test, TestGame {
    // The size gives the 60,000 pixels that the photo is counted against.
    PhotoCaptureTest() : TestGame({.options = {.screen = Vec2{300, 200}}}) {
        settle();
        layerSet = engine().stage.root().add<Group>({});
        layerSet->add<Rectangle>({.anchor = anchor::topLeft}, game().screen().size, color::blue);
        dynamic = layerSet->add<Group>({});
        startRun();
    }

    void startRun() {
        // The reset comes first, or the photos of the run before would count towards the new one.
        photos.resetScreenShot();
        photos.startMonitoring(*layerSet, *dynamic);
    }

    /// So often that one of the draws passes.
    void announce(PhotoReason reason, std::optional<Millis> delay = {}) {
        // One post in four is taken, so the chance that all 300 miss is below 10 to the power of
        // -37. Once one has passed, the quiet time turns the others away, so a call gives one
        // photo at most.
        for (int i = 0; i < 300; ++i) game().post(Screenshot{reason, delay});
    }

    void takePhotos(int count) {
        for (; count > 0; --count) {
            announce(PhotoReason::blaze);
            // Just longer than the six quiet seconds, so that the next moment can be taken.
            wait(6100ms);
        }
    }

    void drive(Speed speed, Millis time) {
        // The condition posts the speed and then yields false through the comma, so until repeats
        // it for the whole time. Its result says nothing and is dropped.
        std::ignore = until([&] { return game().post(speed), false; }, time);
    }

    std::vector<int> files() {
        std::vector<int> numbers;
        // Looks beyond the five photos of a run, so that a file too many is noticed.
        for (int number = 1; number <= 7; ++number) {
            if (engine().documents.exists(PhotoCapture::fileName(number))) numbers.push_back(number);
        }
        return numbers;
    }

    PhotoCapture& photos = app().online().photos;
    Ref<Group> layerSet, dynamic;
};

TEST_F(PhotoCaptureTest, TheMomentThatEndsARunIsWrittenWithoutFlashOrIcon) {
    announce(PhotoReason::crush);
    game().post(GameFinished{.dead = true});
    step();
    // The scene is pure blue, so red in the middle can only come from the flash.
    EXPECT_GT(engine().renderer.capture(engine().stage.root()).at(150, 100).r, 100) << "the flash";
    // Outlasts the quiet time, so that only the end of the run can be what stops the next moment.
    wait(7s);
    announce(PhotoReason::blaze);
    EXPECT_THAT(files(), IsEmpty());

    // Clearing the group is what writes the photo that was held back.
    dynamic->clear();
    EXPECT_THAT(files(), ElementsAre(1));
    const Bitmap photo = readPng(engine().documents.path("screenshot1.png"));
    EXPECT_EQ(std::ranges::count(photo.pixels, Pixel{0, 0, 255, 255}), 300 * 200);
}

TEST_F(PhotoCaptureTest, APhotoCancelsDelayedOnesAndIsFollowedBySixQuietSeconds) {
    // The vortex photo comes at 200 ms and keeps things quiet until 6200 ms, so the blaze at 6050
    // ms is refused. The shield photo would be due at 8000 ms; the count is still 1 at 9050 ms
    // because it was cancelled. The last blaze is then free to be taken.
    announce(PhotoReason::shield, 8s);
    announce(PhotoReason::vortex, 200ms);
    wait(150ms);
    EXPECT_EQ(photos.numberOfShots(), 0);
    wait(5900ms);
    announce(PhotoReason::blaze);
    wait(3s);
    EXPECT_EQ(photos.numberOfShots(), 1);
    announce(PhotoReason::blaze);
    EXPECT_EQ(photos.numberOfShots(), 2);
}

TEST_F(PhotoCaptureTest, OneMomentInFourIsTakenAndTheMinigunOnceARun) {
    int taken = 0;
    for (int run = 0; run < 400; ++run) {
        // A new run for each post, so that no quiet time hides a moment that passed the draw.
        startRun();
        game().post(Screenshot{PhotoReason::feather});
        taken += photos.numberOfShots();
    }
    EXPECT_NEAR(taken, 100, 25);

    for (int run = 0; run < 2; ++run) {
        startRun();
        announce(PhotoReason::minigun);
        // Past the quiet time, so the second minigun is refused because the first was taken; the
        // next run allows one again.
        wait(7s);
        announce(PhotoReason::minigun);
        EXPECT_EQ(photos.numberOfShots(), 1);
    }
}

TEST_F(PhotoCaptureTest, TheSpeedThresholdRisesAtEveryCrossingAndTheThirdIsAnAchievement) {
    // The thresholds are 1300, 1800 and 2300, and a speed has to exceed them: exactly 1300 does
    // nothing, and neither does 1301 during a pause.
    drive({1300, true}, 1s);
    game().post(PauseMode{});
    drive({1301, true}, 1s);
    EXPECT_EQ(photos.numberOfShots(), 0);
    game().post(PlayMode{});
    drive({1301, true}, 4s);
    EXPECT_EQ(photos.numberOfShots(), 1);
    // Crosses 1800 within the quiet time: no photo, but the threshold still rises to 2300.
    drive({1801, true}, 100ms);
    drive({2300, true}, 10s);
    EXPECT_EQ(photos.numberOfShots(), 1) << "the second crossing fell into the quiet time";
    EXPECT_FALSE(unlocked(Achievement::highSpeed));
    drive({2301, true}, 100ms);
    EXPECT_EQ(photos.numberOfShots(), 2);
    EXPECT_TRUE(unlocked(Achievement::highSpeed));
}

TEST_F(PhotoCaptureTest, EachJumpPhotoDoublesTheFlightThatTheNextOneNeeds) {
    const auto jump = [&](Millis flight) {
        for (int i = 0; i < 40; ++i) {
            drive({.grounded = false}, flight);
            drive({.grounded = true}, 50ms);
        }
    };
    int expected = 0;
    // Flights of 600 ms give nothing. Of those of 800 ms one gives a photo, which raises the need
    // to 1400 ms, so the rest fall short.
    for (const Millis needed : {700ms, 1400ms, 2800ms}) {
        jump(needed - 100ms);
        EXPECT_EQ(photos.numberOfShots(), expected);
        jump(needed + 100ms);
        EXPECT_EQ(photos.numberOfShots(), ++expected);
    }
    // The third photo has raised the need to 5600 ms, between these flights and the single one
    // below that earns the achievement.
    jump(5500ms);
    EXPECT_FALSE(unlocked(Achievement::longAirborne));
    drive({.grounded = false}, 5700ms);
    EXPECT_TRUE(unlocked(Achievement::longAirborne));
}

TEST_F(PhotoCaptureTest, ASixthMomentOrLowMemoryWritesThePhotosAtOnceAndEndsCapture) {
    // Five photos are kept; the sixth moment writes them without the group being cleared, and the
    // seventh changes nothing.
    takePhotos(7);
    EXPECT_EQ(photos.numberOfShots(), 5);
    EXPECT_THAT(files(), ElementsAre(1, 2, 3, 4, 5));

    startRun();
    takePhotos(3);
    // The count stays at 3 while the files are 1 and 2, so the two need not agree after low
    // memory.
    game().post(LowMemory{});
    takePhotos(1);
    EXPECT_EQ(photos.numberOfShots(), 3);
    EXPECT_THAT(files(), ElementsAre(1, 2));
}

TEST_F(PhotoCaptureTest, AResetLeavesNoPhotoWrittenOrNotEvenAfterAGap) {
    takePhotos(1);
    // Neither number follows on from an existing file, so a reset that stopped at the first
    // missing one would leave them behind.
    for (const int number : {3, 6}) ASSERT_FALSE(engine().documents.write(PhotoCapture::fileName(number), "old"));
    photos.resetScreenShot();
    // Would write the photo taken above if the reset had kept it.
    dynamic->clear();
    EXPECT_EQ(photos.numberOfShots(), 0);
    EXPECT_THAT(files(), IsEmpty());
}

}  // namespace
}  // namespace crag
