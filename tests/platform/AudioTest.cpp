/*
 * Plays a tone through the loopback output and measures what comes out. `writeTone` makes the
 * file, `hear` steps the audio and gathers the samples, and `hertz` and `peak` reduce them to a
 * pitch and a level. A call of `hear` goes on where the last one stopped, so the order and length
 * of the calls decide which part of a sound is measured.
 */
#include <cmath>
#include <numbers>
#include <span>

#include <gmock/gmock.h>
#include <sndfile.h>

#include "platform/audio/Audio.hpp"
#include "platform/base/Error.hpp"
#include "support/TestFolder.hpp"

namespace crag {
namespace {

using Samples = std::vector<float>;

constexpr double toneHertz = 400;

/// Runs the frames, and gives what was heard meanwhile.
Samples hear(Audio& audio, Millis time) {
    Samples heard;
    for (auto frames = std::lround(time / frameTime); frames > 0; --frames) {
        audio.step();
        std::ranges::copy(audio.listen(), std::back_inserter(heard));
    }
    return heard;
}

// Looks at the positive side only, which is enough for a tone that swings evenly about zero. The
// samples must not be empty.
float peak(const Samples& samples) {
    return std::ranges::max(samples);
}

// Counts the steps from below zero to zero or above, one in each period, and divides by the length
// in seconds. Silence adds length but no rises, so a tone of 400 hertz that fills a fifth of the
// samples measures 80.
double hertz(const Samples& samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<double>(rises) * Audio::sampleRate / static_cast<double>(samples.size());
}

class AudioTest : public testing::Test {
protected:
    /// Half a second of a plain tone.
    std::filesystem::path writeTone(std::string_view name = "tone.wav", int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
        constexpr int rate = 8000;
        Samples samples(rate / 2);
        // A period takes 8000 / 400 = 20 samples, so the 4000 samples hold 200 whole periods and a
        // loop joins without a jump. The peak is a half.
        for (int i = 0; i < rate / 2; ++i) samples[i] = std::sin(2 * std::numbers::pi * toneHertz * i / rate) / 2;

        const auto path = folder.path() / name;
        SF_INFO info{.samplerate = rate, .channels = 1, .format = format};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        sf_write_float(file, samples.data(), std::ssize(samples));
        sf_close(file);
        return path;
    }

    TestFolder folder;
    Audio audio{AudioOutput::loopback};
    // Declared after `audio`, which has to exist before it can give the channel.
    AudioChannel& channel = audio.channel(Audio::lastChannel);
};

TEST_F(AudioTest, PitchIsHeardAndLastsForOneSound) {
    const auto tone = audio.load(writeTone());
    channel.play(tone, {.loop = true});
    EXPECT_NEAR(hertz(hear(audio, 1s)), toneHertz, 3);
    channel.setPitch(1.5f);
    EXPECT_NEAR(hertz(hear(audio, 1s)), 1.5 * toneHertz, 3);
    channel.play(tone, {.loop = true});
    EXPECT_NEAR(hertz(hear(audio, 1s)), toneHertz, 3);
}

TEST_F(AudioTest, FadesAndVolumesAreHeard) {
    channel.play(audio.load(writeTone()), {.loop = true, .fadeIn = 1s});
    const float halfwayIn = peak(hear(audio, 500ms));
    // Covers the second half of the fade and then half a second at full level, which the later
    // levels are measured against.
    const float full = peak(hear(audio, 1s));
    const auto levelAfter = [&](Millis time) {
        hear(audio, time);
        return peak(hear(audio, frameTime)) / full;
    };
    // The ratios below divide by this level and would mean nothing if the tone were hardly there.
    ASSERT_GT(full, 0.2f);
    EXPECT_NEAR(halfwayIn / full, 0.5, 0.04);

    channel.setVolume(0.5f);
    audio.setMasterVolume(0.5f);
    // The two volumes multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(levelAfter(frameTime), 0.25, 0.01);
    channel.setVolume(7);
    audio.setMasterVolume(7);
    // A volume of 7 sounds like 1, so both are held to full level.
    EXPECT_NEAR(levelAfter(frameTime), 1, 0.01);

    channel.fadeOut(1s);
    EXPECT_NEAR(levelAfter(750ms), 0.25, 0.04);
    // With the frame that the last measurement took, more than the whole second of the fade has
    // passed.
    EXPECT_NEAR(levelAfter(250ms), 0, 0.001);
    EXPECT_FALSE(channel.isBusy());
}

TEST_F(AudioTest, APausedSoundIsSilentAndGoesOnWhereItWas) {
    channel.play(audio.load(writeTone()));
    hear(audio, 300ms);
    channel.pause();
    // Lets the frame in which the pause takes hold go by unmeasured.
    hear(audio, frameTime);
    EXPECT_LT(peak(hear(audio, 1s)), 0.001f);
    channel.resume();
    // Of the half second, 0.3 were heard before the pause and 0.2 are left, so one second holds 80
    // rises. Starting over would give 200.
    EXPECT_NEAR(hertz(hear(audio, 1s)), toneHertz * 0.2, 3);
}

TEST_F(AudioTest, AStreamLoopsWithoutAGapAndSurvivesAStall) {
    writeTone("music.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    // Only the .ogg file exists, so a stream asked for as .aac has to find it.
    channel.play(audio.stream(folder.path() / "music.aac"), {.loop = true});
    EXPECT_NEAR(hertz(hear(audio, 6s)), toneHertz, 1);

    // Listens for six seconds' worth without a step, which uses up whatever was decoded ahead and
    // leaves silence. Stepping again has to bring the tone back.
    for (int frame = 0; frame < 6 * framesPerSecond; ++frame) audio.listen();
    ASSERT_LT(peak(audio.listen()), 0.001f);
    EXPECT_NEAR(hertz(hear(audio, 1s)), toneHertz, 3);
}

TEST_F(AudioTest, TwoOutputsDoNotHearEachOther) {
    channel.play(audio.load(writeTone()), {.loop = true});
    {
        Audio other{AudioOutput::loopback};
        EXPECT_GT(peak(hear(audio, 100ms)), 0.2f);
        EXPECT_LT(peak(hear(other, 100ms)), 0.001f);
    }
    // The other output is gone by now, and this one must still play and obey.
    channel.setPitch(2);
    EXPECT_NEAR(hertz(hear(audio, 1s)), 2 * toneHertz, 3);
}

TEST_F(AudioTest, ChannelsEndOnTheGameClockWhateverTheOutput) {
    for (const auto output : {AudioOutput::none, AudioOutput::speakers, AudioOutput::loopback}) {
        Audio any{output};
        any.setMasterVolume(0);
        AudioChannel& first = any.channel(1);
        first.play(any.load(writeTone()));
        first.setPitch(2);
        int frames = 0;
        for (; first.isBusy() && frames < 100; ++frames) any.step();
        // Half a second at twice the pitch lasts a quarter of a second, 15 frames at sixty a
        // second. Nobody listens here, so it is `step` that ends the sound.
        EXPECT_EQ(frames, 15);
    }
}

TEST_F(AudioTest, AMissingOrDamagedFileIsNamed) {
    folder.write("damaged.wav", "RIFF and little else");
    for (const auto* name : {"missing.wav", "damaged.wav"}) {
        EXPECT_THAT([&] { audio.load(folder.path() / name); }, testing::ThrowsMessage<Error>(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace crag
