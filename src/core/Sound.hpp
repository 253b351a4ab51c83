// All that the game lets the player hear: effects by key, music, and the vehicle's engine.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Sfx.hpp"
#include "platform/audio/AudioChannel.hpp"
#include "platform/display/Node.hpp"

namespace crag {

class Engine;
class SaveSettings;
struct Common;

inline constexpr std::string_view themeEndTrack = "victoryLap";

/// One playing of an effect; false when it was not played. Once it is over, calls that name it do nothing.
struct Channel {
    int number = 0;
    int take = 0;

    explicit operator bool() const { return number != 0; }
};

struct SoundOptions {
    bool loop = false;
    Millis fadeIn{};
    std::optional<Vec2> at;  ///< In the level's world: the effect weakens with its distance from the listener.
};

class Sound {
public:
    Sound(Engine& engine, const Common& common, const SaveSettings& settings);

    /// Begins a level visit: applies the volume settings, and lets the effects pause while the world is frozen.
    void initSounds();

    /// Ends it: stops everything, and releases what was loaded.
    void destroy();

    /// Chooses one of the current theme's tracks, for `playMusic` without a name.
    void initMusic();
    void playMusic() { playMusic(track_); }
    void playMusic(std::string_view track);
    void stopMusic();

    /// The vehicle's body. While there is none, no placed effect is played.
    void setListener(Ref<Node> body) { listener_ = std::move(body); }

    Channel playSound(Sfx key, const SoundOptions& options = {});
    void updateSoundVolume(Channel channel, Vec2 at);
    void fadeSounds(Channel channel, Millis time = 700ms);
    void stopSounds(Channel channel);

    /// The music and the engine too.
    void stopSounds();

    void initCarSound();
    void modifyCarSound(float speed);
    void stopEngineSounds();

private:
    ClipPointer load(std::string_view name);

    /// Null once that playing is over.
    AudioChannel* find(Channel channel);

    /// Nothing when the place is out of earshot.
    std::optional<float> attenuation(Vec2 at) const;

    Engine& engine_;
    const Common& common_;
    const SaveSettings& settings_;
    Scope modeEvents_;
    std::map<std::string_view, ClipPointer> loaded_;
    Ref<Node> listener_;
    std::string_view track_;
    float engineVolume_ = 0;
};

}  // namespace crag
