#pragma once

#include "ui/VolumeControl.hpp"

namespace crag {

/// Answers the keys of an Android device: back walks back through the screens and finally quits, and the volume keys
/// ramp the master volume for as long as they are held.
class HardwareKeys {
public:
    explicit HardwareKeys(Game& game);

private:
    bool onKey(KeyChange change);
    void goBack();
    void startRamp(int step);
    void stopRamp();
    void rampBy(int step);

    Game& game_;
    VolumeControl volumeControl_;
    Scope scope_;
    Handle ramp_;
};

}  // namespace crag
