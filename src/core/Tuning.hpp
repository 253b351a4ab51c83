// The numbers that tune play and the screens. Lengths are content units, and the plain timers are seconds.
#pragma once

#include "platform/base/Color.hpp"
#include "platform/base/Time.hpp"

namespace crag::tuning {

inline constexpr float buttonSize = 120;
inline constexpr Color buttonBorderColor = color::yellow;
inline constexpr float blockSize = 100;
inline constexpr float bottomBlockSize = 160;  ///< The strip at the bottom of the level screen.
inline constexpr float minSizeForTouch = 100;
inline constexpr Millis timeBeforeHeld = 500ms;

inline constexpr float speedIncrement = 20;  ///< The step of the motor value, per frame.
inline constexpr float maxSpeed = 80;        ///< Of the motor value.
inline constexpr float stopSpeed = 15;       ///< The wheels' damping while braking.
inline constexpr float cruiseStop = 1;       ///< The wheels' damping otherwise.
inline constexpr float wheelSize = 55;
inline constexpr int numBulletHoles = 10;

inline constexpr int vortexTime = 5;
inline constexpr int shrinkTimer = 6;
inline constexpr int shieldTimer = 7;
inline constexpr int grenadeTimer = 3;
inline constexpr int pauseTimer = 7;
inline constexpr int lengthOfHarpoon = 120;  ///< In links.

inline constexpr int timedLevelMaxAttempts = 2;
inline constexpr Millis missedFuelPenalty = 30s;
inline constexpr Millis missedCoinPenalty = 10s;
inline constexpr int chanceOfAd = 4;
inline constexpr int requiredCoinsForNextLevel = 40;  ///< The cans that open a theme's last level and the next theme.
inline constexpr int numLevels = 41;

}  // namespace crag::tuning
