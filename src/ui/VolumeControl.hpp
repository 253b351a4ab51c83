#pragma once

#include "core/Game.hpp"

namespace crag {

class VolumeSlider;

/// The pop-up that shows the master volume. It belongs to no scene, so it stays while the screens change below it.
class VolumeControl {
public:
    explicit VolumeControl(Game& game) : game_(game), fades_(game.engine.loop) {}
    ~VolumeControl() { volumeGroup_.remove(); }

    /// Shows the pop-up, or brings it up to date and lets it stay longer.
    void displayVolume();

private:
    void createVolumeGroup();
    void hideLater();
    void removeNow();

    Game& game_;
    Ref<Group> volumeGroup_;
    Ref<VolumeSlider> slider_;
    Scope fades_;
    Handle fadingIn_;
};

}  // namespace crag
