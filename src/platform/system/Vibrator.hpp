/*
 * Opens the first haptic device, if there is one, and plays short rumbles on it.
 */
#pragma once

#include <algorithm>

#include <SDL.h>

namespace crag {

/// The device's vibration motor. Without one it does nothing.
class Vibrator {
public:
    Vibrator() : started_(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (started_ && SDL_NumHaptics() > 0) motor_ = SDL_HapticOpen(0);
        if (motor_) SDL_HapticRumbleInit(motor_);
    }
    Vibrator(const Vibrator&) = delete;
    Vibrator& operator=(const Vibrator&) = delete;

    ~Vibrator() {
        // The motor has to be closed while its subsystem still runs.
        if (motor_) SDL_HapticClose(motor_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void shake(float amount) {
        // A jolt of 75 gives 75 / 150, half strength; from 150 up it stays at full strength.
        if (motor_) SDL_HapticRumblePlay(motor_, std::clamp(amount / fullStrengthAmount, 0.0f, 1.0f), pulseMillis);
    }

private:
    static constexpr float fullStrengthAmount = 150;
    static constexpr Uint32 pulseMillis = 40;

    bool started_;
    SDL_Haptic* motor_ = nullptr;
};

}  // namespace crag
