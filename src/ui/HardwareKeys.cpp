/*
 * Turns key changes into navigation and volume steps. Pressing a volume key starts a callback that
 * runs every frame until a volume key is released, and only then are the settings stored.
 */
#include "ui/HardwareKeys.hpp"

namespace crag {

HardwareKeys::HardwareKeys(Game& game) : game_(game), volumeControl_(game), scope_(game.engine.loop) {
    scope_.listen(game.engine.stage.input.keyChanged, [this](KeyChange change) { return onKey(change); });
}

bool HardwareKeys::onKey(KeyChange change) {
    // Back acts on release. Its press falls through to the branch below and is reported as not
    // handled.
    if (change.key == Key::back && !change.down) {
        goBack();
    } else if (change.key != Key::volumeUp && change.key != Key::volumeDown) {
        return false;
    } else if (change.down) {
        startRamp(change.key == Key::volumeUp ? 1 : -1);
    } else {
        stopRamp();
    }
    return true;
}

void HardwareKeys::goBack() {
    Scenes& scenes = game_.engine.scenes;
    // Tested before the overlay, so back quits from the main menu even with an overlay open.
    if (scenes.currentName() == scene::mainMenu) {
        game_.engine.system.quit();
    } else if (!scenes.overlayName().empty()) {
        scenes.hideOverlay();
    } else {
        game_.navigation.goBack();
    }
}

void HardwareKeys::startRamp(int step) {
    ramp_.cancel();
    ramp_ = scope_.everyFrame([this, step] { rampBy(step); });
}

void HardwareKeys::stopRamp() {
    ramp_.cancel();
    game_.settings.updateSettings();
}

void HardwareKeys::rampBy(int step) {
    int& volume = game_.settings.masterVolume;
    if (const int next = std::clamp(volume + step, 0, SaveSettings::fullVolume); next != volume) {
        volume = next;
        game_.engine.audio.setMasterVolume(gainOf(volume));
        game_.post(UpdateVolume{});
    }
    // Runs even when the volume is already at its limit, so a held key keeps the pop-up open.
    if (game_.engine.scenes.currentName() != scene::options) volumeControl_.displayVolume();
}

}  // namespace crag
