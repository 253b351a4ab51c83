// Listens to the shipped sound files for what a player would hear as a fault.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.hh>

namespace crag {
namespace {

using Samples = std::vector<float>;

const std::filesystem::path folder = CRAG_PROJECT_DIR "/resources/sounds";
// The rate demanded of every file, and thus the number of samples in one second.
constexpr int sampleRate = 44100;

// clang-format off
const std::string oneShots[] = {
    "blip", "blipFinish", "bombWhistle", "bridge", "bulletHit", "bulletHitCar", "cannonFire", "cannonFireGuided",
    "carExplode", "cashRegister", "clockStart", "clockStop", "clockTick", "collectfuelPickup", "empHit", "empStart",
    "explosion", "grenade", "grenadePin", "grow", "harpoonBreak", "harpoonChain", "harpoonChainDown", "harpoonCut",
    "harpoonExtrude", "harpoonFail", "harpoonHit", "harpoonShoot", "moveCancel", "nuclearExplosion", "rotate",
    "selectOptions", "shrink", "speedUp", "testBlip", "thump", "trafficLights", "trafficLightsFinish", "trampoline",
    "transportArrive", "transportStart"};
const std::string loops[] = {
    "blaze", "feather", "gondola", "harpoonSwivel", "miniGun", "rocketSound", "shield", "tickTock", "vortexTransport",
    "humveeIdle", "humveeThrottle", "idle", "throttle"};
const std::string tracks[] = {
    "meadowRun", "hilltopHop", "cloverRally", "dustTrail", "ashenMesa", "lastConvoy", "victoryLap"};
// clang-format on

/// The file's channels; none if it is not of that format or does not decode to its end.
std::vector<Samples> decode(const std::string& name, int format) {
    SndfileHandle file((folder / name).string());
    // A file that could not be opened reports format 0 and ends here as well.
    if (file.format() != format || file.samplerate() != sampleRate) return {};
    Samples interleaved(static_cast<std::size_t>(file.frames() * file.channels()));
    if (file.readf(interleaved.data(), file.frames()) != file.frames()) return {};
    std::vector<Samples> channels(static_cast<std::size_t>(file.channels()));
    // Samples of the channels alternate: in stereo, 0, 2, 4 go to the first and 1, 3, 5 to the
    // second.
    for (std::size_t i = 0; i < interleaved.size(); ++i) channels[i % channels.size()].push_back(interleaved[i]);
    return channels;
}

std::vector<Samples> decodeEffect(const std::string& key) {
    return decode(key + ".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

// The mean square as a level relative to full scale: a constant 0.1 gives 10 * log10(0.01) = -20.
// Pure silence gives minus infinity and so fails a lower bound.
double decibels(const Samples& samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

void expectAudibleAndClean(const Samples& samples) {
    EXPECT_GT(decibels(samples), -30);
    EXPECT_LT(decibels(samples), -12);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Negating the lowest sample lets peaks on either side of zero count.
    EXPECT_LT(std::max(-lowest, highest), 0.95F) << "clips";
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / std::ssize(samples), 0, 0.002) << "offset";
}

/// A click is a sharper bend in the wave than any in the few milliseconds around it.
void expectSeamless(const Samples& loop) {
    // 44100 / 200 = 220 samples, about 5 ms on each side of the seam. The loop must be at least
    // this long, or the iterators below would leave it.
    constexpr std::ptrdiff_t reach = sampleRate / 200;
    // The end is put before the start, as in playback, so the seam lies between samples 219 and
    // 220.
    Samples join(loop.end() - reach, loop.end());
    join.insert(join.end(), loop.begin(), loop.begin() + reach);

    float atSeam = 0;
    float nearby = 0;
    for (auto sample = join.begin() + 1; sample + 1 != join.end(); ++sample) {
        const auto fromSeam = sample - (join.begin() + reach);
        // Offsets -1 and 0 are the two samples that have a neighbour across the seam.
        float& sharpest = fromSeam == -1 || fromSeam == 0 ? atSeam : nearby;
        // The second difference measures the bend: it is 0 on a straight line such as 0.1, 0.2,
        // 0.3, and 0.1 for 0, 0, 0.1.
        sharpest = std::max(sharpest, std::abs(sample[-1] - 2 * sample[0] + sample[1]));
    }
    // Lets a loop that is almost flat around the seam pass despite a tiny bend.
    constexpr float unheard = 0.002F;
    EXPECT_LE(atSeam, nearby + unheard) << "steps at the seam";
}

TEST(SoundFiles, EffectsAreAudibleAndCleanAndStartAndEndInSilence) {
    for (const auto& key : oneShots) {
        SCOPED_TRACE(key);
        const auto channels = decodeEffect(key);
        // Guards front() below; a failure ends the whole test, so later keys go unchecked.
        ASSERT_EQ(channels.size(), 1U);
        expectAudibleAndClean(channels.front());
        EXPECT_NEAR(channels.front().front(), 0, 0.001);
        EXPECT_NEAR(channels.front().back(), 0, 0.001);
    }
}

TEST(SoundFiles, LoopsAreAudibleAndCleanAndJoinWithoutAStep) {
    for (const auto& key : loops) {
        SCOPED_TRACE(key);
        const auto channels = decodeEffect(key);
        ASSERT_EQ(channels.size(), 1U);
        expectAudibleAndClean(channels.front());
        expectSeamless(channels.front());
    }
}

TEST(SoundFiles, TracksLastAMinuteAndRunStraightIntoTheirOwnStart) {
    for (const auto& track : tracks) {
        SCOPED_TRACE(track);
        const auto channels = decode("music/" + track + ".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
        ASSERT_EQ(channels.size(), 2U);
        for (const Samples& side : channels) {
            // At least 2,646,000 samples, which also keeps the slices below within the track.
            ASSERT_GE(std::ssize(side), 60 * sampleRate);
            expectAudibleAndClean(side);
            expectSeamless(side);
            // Looks at the last half second. A silent tail has no sharp bends, so expectSeamless()
            // alone could let it pass.
            EXPECT_GT(decibels(Samples(side.end() - sampleRate / 2, side.end())), -40) << "ends in a gap";
        }
    }
}

}  // namespace
}  // namespace crag
