/*
 * Plays effects, music and the engine mix through Sound and looks at the audio channels underneath
 * for clip, state, volume, gain and pitch. Sound hands out a Channel whose number leads the
 * fixture to the matching AudioChannel. Music runs on channel 1, the engine on 2 and 3, one class
 * of effects on 4 to 6 and the other on 7 to 32. Both classes take the lowest free channel, so the
 * tests can name the numbers they expect.
 */
#include "platform/audio/Clip.hpp"
#include "support/BareGame.hpp"

namespace crag {
namespace {

using State = AudioChannel::State;

class SoundTest : public BareGame {
protected:
    // The reference declared below is bound by its initializer before this body runs, so it can be
    // used here.
    SoundTest() { sound.initSounds(); }

    AudioChannel& channel(int number) { return engine->audio.channel(number); }
    // The clip is read only while the channel is busy. An idle channel gives an empty name.
    std::string playing(int number) { return channel(number).isBusy() ? channel(number).clip()->file().stem() : ""; }

    Sound& sound = game->sound;
};

TEST_F(SoundTest, EveryKeyPlaysItsOwnFile) {
    EXPECT_TRUE(std::ranges::is_sorted(sfxNames));
    for (int key = 0; key < std::ssize(sfxNames); ++key) {
        EXPECT_EQ(playing(sound.playSound(Sfx{key}).number), sfxNames[key]);
        // Freeing the channels after each key keeps a long list of names from running out of them.
        sound.stopSounds();
    }
}

TEST_F(SoundTest, EachClassKeepsToItsChannelsAndItsVolume) {
    EXPECT_EQ(sound.playSound(Sfx::blip).number, 4);
    EXPECT_EQ(sound.playSound(Sfx::rotate).number, 5);
    EXPECT_EQ(sound.playSound(Sfx::selectOptions).number, 6);
    // The three channels of this class are taken, so the fourth effect gets a Channel that tests
    // false. It does not spill over to 7.
    EXPECT_FALSE(sound.playSound(Sfx::blipFinish));
    for (int number = 7; number <= 32; ++number) EXPECT_EQ(sound.playSound(Sfx::moveCancel).number, number);
    EXPECT_FALSE(sound.playSound(Sfx::thump));
    // The default volumes of 85 and 98 percent become 0.85 and 0.98.
    EXPECT_FLOAT_EQ(channel(4).volume(), 0.85f);
    EXPECT_FLOAT_EQ(channel(7).volume(), 0.98f);

    wait(5s);
    EXPECT_EQ(sound.playSound(Sfx::thump).number, 7);
}

TEST_F(SoundTest, APlacedEffectWeakensWithItsDistance) {
    game->settings.fxVolume = 50;
    // No listener is set yet, so there is no distance to measure and the placed effect does not
    // play.
    EXPECT_FALSE(sound.playSound(Sfx::thump, {.at = Vec2{}}));
    const auto vehicle = addBox({.position = {100, 300}});
    sound.setListener(vehicle);
    const auto away = [&](float distance) { return vehicle->position() + Vec2{0, distance}; };

    // The level is 0.5 * |720 - distance| / 720: 0.25 at 360, 0 at 720 and about 0.069 at 820, the
    // last distance tested that still plays.
    for (const auto& [distance, volume] : {std::pair{0.f, 0.5}, {360, 0.25}, {720, 0}, {820, 0.5 * 100 / 720}}) {
        EXPECT_NEAR(channel(sound.playSound(Sfx::thump, {.at = away(distance)}).number).volume(), volume, 1e-5);
    }
    EXPECT_FALSE(sound.playSound(Sfx::thump, {.at = away(821)}));

    // The first update sets 0.25. The next is out of range and the last has no listener any more,
    // so both have to leave that level alone.
    const Channel rocket = sound.playSound(Sfx::rocketSound, {.loop = true, .at = away(0)});
    sound.updateSoundVolume(rocket, away(360));
    sound.updateSoundVolume(rocket, away(1000));
    vehicle.remove();
    sound.updateSoundVolume(rocket, away(0));
    EXPECT_NEAR(channel(rocket.number).volume(), 0.25, 1e-5);
}

TEST_F(SoundTest, AChannelThatIsOverCannotTouchItsSuccessor) {
    // With a listener present, a stale update would really change the volume, so the check below
    // can catch it.
    sound.setListener(addBox());
    const Channel old = sound.playSound(Sfx::miniGun, {.loop = true});
    sound.stopSounds(old);
    const Channel successor = sound.playSound(Sfx::shield, {.loop = true});
    // If the successor had another number, the stale calls could not reach it and the test would
    // prove nothing.
    ASSERT_EQ(successor.number, old.number);
    for (const Channel stale : {old, Channel{}}) {
        sound.stopSounds(stale);
        sound.fadeSounds(stale);
        sound.updateSoundVolume(stale, {500, 0});
    }
    // One second is longer than the 700 ms of a fade, so a fade wrongly begun by a stale Channel
    // would be over and heard by now.
    wait(1s);
    EXPECT_FLOAT_EQ(channel(7).gain(), 0.98f);

    sound.fadeSounds(successor);
    wait(700ms - frameTime);
    EXPECT_EQ(playing(7), "shield");
    wait(frameTime);
    EXPECT_EQ(playing(7), "");
}

TEST_F(SoundTest, AFreezePausesOnlyTheEffectsThatPlayAlready) {
    sound.playMusic(themeEndTrack);
    sound.initCarSound();
    sound.playSound(Sfx::blip);
    sound.playSound(Sfx::thump);
    game->post(PauseMode{});
    for (const int number : {1, 2, 3, 4}) EXPECT_EQ(channel(number).state(), State::playing);
    // Far longer than the effect lasts, so channel 7 is still held only because it is paused. The
    // next effect therefore gets 8.
    wait(10s);
    EXPECT_EQ(channel(7).state(), State::paused);
    EXPECT_EQ(sound.playSound(Sfx::tickTock).number, 8);
    EXPECT_EQ(channel(8).state(), State::playing);
    game->post(PlayMode{});
    EXPECT_EQ(channel(7).state(), State::playing);

    // A weak pointer watches the clip without keeping it alive, so it expires once destroy has
    // dropped the last owner.
    const std::weak_ptr<const Clip> thump = channel(7).clip();
    sound.destroy();
    EXPECT_TRUE(thump.expired());
    EXPECT_EQ(playing(1), "");
    sound.playSound(Sfx::cashRegister);
    // After destroy, a pause no longer reaches the effects.
    game->post(PauseMode{});
    EXPECT_EQ(channel(7).state(), State::playing);
}

TEST_F(SoundTest, TheEngineMixFollowsTheSpeed) {
    const auto mix = [&] { return std::vector{channel(2).volume(), channel(3).volume(), channel(2).pitch()}; };
    const auto is = [](std::vector<float> levels) { return testing::Pointwise(testing::FloatEq(), levels); };
    sound.initCarSound();
    EXPECT_EQ(playing(2), "humveeIdle");
    EXPECT_EQ(playing(3), "humveeThrottle");
    EXPECT_THAT(mix(), is({0.58f, 0, 1}));
    // The sign of the speed does not matter and 1000 counts as one. At 250 the 0.58 is split into
    // 0.58 * 0.75 and 0.58 * 0.25, with pitch 1 + 0.25. At 2000 the shares would be -0.58 and
    // 1.16, which are clamped to 0 and 1, while the pitch goes on to 3.
    sound.modifyCarSound(-250);
    EXPECT_THAT(mix(), is({0.435f, 0.145f, 1.25f}));
    sound.modifyCarSound(2000);
    EXPECT_THAT(mix(), is({0, 1, 3}));
}

TEST_F(SoundTest, MusicIsOneOfTheThemesTracksAndFadesIn) {
    const auto tracksOf = [&](Theme theme) {
        game->common.currentThemeOption = theme;
        std::set<std::string> heard;
        // Twenty visits give each of the three tracks ample chance to turn up. The set keeps each
        // name once and in order, as ElementsAre needs it.
        for (int visit = 0; visit < 20; ++visit) {
            sound.initMusic();
            sound.playMusic();
            heard.insert(playing(1));
            wait(1s);
        }
        return heard;
    };
    EXPECT_THAT(tracksOf(Theme::grass), testing::ElementsAre("cloverRally", "hilltopHop", "meadowRun"));
    EXPECT_THAT(tracksOf(Theme::desert), testing::ElementsAre("ashenMesa", "dustTrail", "lastConvoy"));
    // The last track has played for one second of a fade of five, so it stands at a fifth of 0.44.
    // Four more seconds complete it.
    EXPECT_NEAR(channel(1).gain(), 0.44 / 5, 1e-4);
    wait(4s);
    EXPECT_FLOAT_EQ(channel(1).gain(), 0.44f);
}

}  // namespace
}  // namespace crag
