// The events that cross the layers of the game. Those that stay within a level are in level/LevelEvents.hpp.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Time.hpp"

namespace crag {

/// Posted before the course is built anew: objects return to their editing state.
struct DesignMode {};

/// A run starts, or a freeze ends.
struct PlayMode {};

/// The world freezes; every object stills itself. The vehicle drives on unless it is held.
struct PauseMode {};

struct GameFinished {
    bool dead = false;
    std::optional<std::string> message;
};

/// The vehicle's, on every frame of play.
struct Speed {
    float speed = 0;
    bool grounded = false;
};

/// The running time as minutes and seconds, once a second.
struct TrackTime {
    std::string time;
};

enum class PhotoReason {
    vortex,
    bridge,
    crush,
    feather,
    jump,
    explosionPush,
    sheildExplosion,
    shield,
    createRocket,
    blaze,
    emp,
    minigun,
};

/// A moment that may be worth a photo.
struct Screenshot {
    PhotoReason reason;
    std::optional<Millis> delay;
};

enum class Achievement {
    levelOneWon,
    everyGrassLevel,
    everyDesertLevel,
    everyLevel,
    grassPerfect,
    desertPerfect,
    bothThemesPerfect,
    firstCan,
    fullGauge,
    fullAmount,
    timedStart,
    winningStreak,
    placedLauncher,
    emp,
    speedPad,
    feather,
    grenade,
    harpoonHit,
    stopwatch,
    flip,
    shield,
    shrink,
    burningDrum,
    vortex,
    longAirborne,
    highSpeed,
};

struct UnlockAchievement {
    Achievement achievementId;
    bool reveal = false;  ///< Shows a hidden achievement instead of unlocking it.
};

struct RewardedVideoEnded {};

/// The volume keys have changed the master volume.
struct UpdateVolume {};

/// The options screen is about to open.
struct OptionsScreen {};

}  // namespace crag
