/*
 * Shares the engine's numbered audio channels among music, two engine loops, interface sounds and
 * effects. Effects take the first idle channel of their group, and the caller gets a number and
 * take by which find later tells whether that playing still holds the channel. Volumes come from
 * the settings, and placed effects are scaled by their distance from the listener. A level visit
 * starts with initSounds, which also sets the engine volume that the car sounds rely on, and ends
 * with destroy.
 */
#include "core/Sound.hpp"

#include <ranges>

#include <fmt/core.h>

#include "core/Common.hpp"
#include "core/Events.hpp"
#include "core/SaveSettings.hpp"
#include "platform/Engine.hpp"

namespace crag {
namespace {

constexpr int musicChannel = 1;
constexpr int cruiseChannel = 2;
constexpr int throttleChannel = 3;
// The upper bound of iota is excluded: these are channels 4, 5 and 6, and the effects begin at 7.
// The groups must not overlap, or one would take over the volume and pauses of another.
constexpr auto interfaceChannels = std::views::iota(4, 7);
constexpr auto soundFXChannels = std::views::iota(7, Audio::lastChannel + 1);

constexpr Millis musicFadeIn = 5s;
constexpr float fullThrottleSpeed = 1000;
constexpr float reachInScreenWidths = 0.6f;
constexpr float audibleBeyondReach = 100;

struct ThemeSounds {
    std::string_view cruise;
    std::string_view throttle;
    std::array<std::string_view, 3> tracks;
};

constexpr ThemeSounds soundsOf(Theme theme) {
    if (theme == Theme::grass) return {"humveeIdle", "humveeThrottle", {"meadowRun", "hilltopHop", "cloverRally"}};
    return {"idle", "throttle", {"dustTrail", "ashenMesa", "lastConvoy"}};
}

// Decides both the channel group and the volume setting of a sound. Keys not named here count as
// effects, and so pause with the world.
constexpr bool isInterface(Sfx key) {
    using enum Sfx;
    return key == blip || key == selectOptions || key == blipFinish || key == testBlip || key == rotate;
}

}  // namespace

Sound::Sound(Engine& engine, const Common& common, const SaveSettings& settings)
    : engine_(engine), common_(common), settings_(settings), modeEvents_(engine.loop) {}

void Sound::initSounds() {
    Audio& audio = engine_.audio;
    audio.setMasterVolume(gainOf(settings_.masterVolume));
    audio.channel(musicChannel).setVolume(gainOf(settings_.musicVolume));
    // Kept instead of applied, because modifyCarSound divides it between two channels whenever the
    // speed changes.
    engineVolume_ = gainOf(settings_.engineVolume);
    for (const int number : interfaceChannels) audio.channel(number).setVolume(gainOf(settings_.interfaceVolume));
    for (const int number : soundFXChannels) audio.channel(number).setVolume(gainOf(settings_.fxVolume));

    // Drops the handlers of an earlier call, which would otherwise run beside the new ones.
    modeEvents_.cancel();
    modeEvents_.on<PauseMode>([&audio] {
        for (const int number : soundFXChannels) audio.channel(number).pause();
    });
    modeEvents_.on<PlayMode>([&audio] {
        for (const int number : soundFXChannels) audio.channel(number).resume();
    });
}

void Sound::destroy() {
    stopSounds();
    loaded_.clear();
    modeEvents_.cancel();
}

void Sound::initMusic() {
    // The clock serves as the seed, so the choice varies between visits. Until this has run,
    // track_ is empty and playMusic without a name does nothing.
    track_ = Random(engine_.system.wallClock().count()).pick(soundsOf(common_.currentThemeOption).tracks);
}

void Sound::playMusic(std::string_view track) {
    if (track.empty()) return;
    const auto extension = engine_.system.device() == Device::ios ? "aac" : "ogg";
    const auto stream = engine_.audio.stream(engine_.resources / fmt::format("sounds/music/{}.{}", track, extension));
    AudioChannel& music = engine_.audio.channel(musicChannel);
    music.setVolume(gainOf(settings_.musicVolume));
    music.play(stream, {.loop = true, .fadeIn = musicFadeIn});
}

void Sound::stopMusic() {
    engine_.audio.channel(musicChannel).stop();
}

Channel Sound::playSound(Sfx key, const SoundOptions& options) {
    // A sound without a place plays at full factor; a placed one that is out of earshot, or has no
    // listener, takes up no channel.
    const auto factor = options.at ? attenuation(*options.at) : 1.0f;
    if (!factor) return {};
    for (const int number : isInterface(key) ? interfaceChannels : soundFXChannels) {
        AudioChannel& channel = engine_.audio.channel(number);
        if (channel.isBusy()) continue;
        // Set for each playing, since the channel may still have the volume of a distant effect
        // before it.
        channel.setVolume(gainOf(isInterface(key) ? settings_.interfaceVolume : settings_.fxVolume) * *factor);
        channel.play(load(nameOf(key)), {options.loop, options.fadeIn});
        // The take is read after play, so that it belongs to this playing and not to the one
        // before.
        return {number, channel.take()};
    }
    // With the whole group busy the sound is dropped, and nothing already playing is cut off.
    return {};
}

void Sound::updateSoundVolume(Channel channel, Vec2 at) {
    AudioChannel* playing = find(channel);
    const auto factor = attenuation(at);
    if (playing && factor) playing->setVolume(gainOf(settings_.fxVolume) * *factor);
}

void Sound::fadeSounds(Channel channel, Millis time) {
    if (AudioChannel* playing = find(channel)) playing->fadeOut(time);
}

void Sound::stopSounds(Channel channel) {
    if (AudioChannel* playing = find(channel)) playing->stop();
}

void Sound::stopSounds() {
    engine_.audio.stopAll();
}

void Sound::initCarSound() {
    const ThemeSounds sounds = soundsOf(common_.currentThemeOption);
    engine_.audio.channel(cruiseChannel).play(load(sounds.cruise), {.loop = true});
    engine_.audio.channel(throttleChannel).play(load(sounds.throttle), {.loop = true});
    // Or even a muted engine would be heard until the vehicle reports its speed.
    modifyCarSound(0);
}

void Sound::modifyCarSound(float speed) {
    // Blends the two loops: a speed of 250 in either direction gives throttle 0.25, so the volumes
    // are 0.25 and 0.75 of the engine volume, and the idle loop's pitch is 1.25.
    const float throttle = std::abs(speed) / fullThrottleSpeed;
    engine_.audio.channel(throttleChannel).setVolume(throttle * engineVolume_);
    engine_.audio.channel(cruiseChannel).setVolume((1 - throttle) * engineVolume_);
    engine_.audio.channel(cruiseChannel).setPitch(1 + throttle);
}

void Sound::stopEngineSounds() {
    engine_.audio.channel(cruiseChannel).stop();
    engine_.audio.channel(throttleChannel).stop();
}

ClipPointer Sound::load(std::string_view name) {
    // Indexing adds an empty entry for a new name, which is then filled, so a file is loaded once
    // until destroy clears the map. The key is a view: the characters of the name must outlive the
    // entry.
    ClipPointer& clip = loaded_[name];
    if (!clip) clip = engine_.audio.load(engine_.resources / fmt::format("sounds/{}.wav", name));
    return clip;
}

AudioChannel* Sound::find(Channel channel) {
    if (!channel) return nullptr;
    AudioChannel& candidate = engine_.audio.channel(channel.number);
    // The channel may be playing something newer by now; comparing takes keeps an old handle from
    // fading or stopping it.
    return candidate.isBusy() && candidate.take() == channel.take ? &candidate : nullptr;
}

std::optional<float> Sound::attenuation(Vec2 at) const {
    if (!listener_) return std::nullopt;
    const float reach = reachInScreenWidths * engine_.screen.width();
    const float distance = (at - listener_->position()).length();
    // On a screen 1000 wide the reach is 600: a sound 150 away gets (600 - 150) / 600 = 0.75, and
    // one more than 700 away gets nothing.
    if (distance > reach + audibleBeyondReach) return std::nullopt;
    return std::abs(reach - distance) / reach;
}

}  // namespace crag
