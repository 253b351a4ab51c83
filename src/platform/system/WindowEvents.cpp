/*
 * Translates SDL's events into touches, wheel turns and keys for the stage's Input.
 * `forwardEvents` makes a new Forwarder on each call, so a resized window is measured again before
 * its events are placed. Mouse and finger positions both become fractions of the window first, and
 * one transform then takes them to content coordinates.
 */
#include "platform/system/WindowEvents.hpp"

#include <SDL.h>

#include "platform/display/Stage.hpp"
#include "platform/render/Gpu.hpp"
#include "platform/system/System.hpp"

namespace crag {
namespace {

// The left mouse button acts as a finger with this number, so clicks and touches take the same
// path through Input.
constexpr int mouseFinger = -1;

/// By their place on the keyboard, so that a and d lie alike in every layout.
std::optional<Key> keyAt(SDL_Scancode place) {
    // On a French keyboard the key that prints Q sits where A is on an American one, and so gives
    // Key::a.
    switch (place) {
        case SDL_SCANCODE_LEFT: return Key::left;
        case SDL_SCANCODE_RIGHT: return Key::right;
        case SDL_SCANCODE_A: return Key::a;
        case SDL_SCANCODE_D: return Key::d;
        case SDL_SCANCODE_ESCAPE: return Key::back;
        case SDL_SCANCODE_PAGEUP: return Key::volumeUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::volumeDown;
        default: return {};
    }
}

Vec2 pointAt(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

class Forwarder {
public:
    Forwarder(const Gpu& gpu, const Transform& view, Input& input)
        : input_(input), fractionsToContent_(view.inverse() * Transform::of({}, 0, gpu.pixels())) {
        SDL_GetWindowSize(gpu.window(), &window_.x, &window_.y);
    }

    void forward(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN: return click(event.button, Phase::began);
            case SDL_MOUSEBUTTONUP: return click(event.button, Phase::ended);
            case SDL_MOUSEMOTION:
                // Sent whether or not a button is held.
                return input_.touch(mouseFinger, Phase::moved, inContent(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL:
                return input_.wheel({inContent(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
            case SDL_FINGERDOWN: return touch(event.tfinger, Phase::began);
            case SDL_FINGERMOTION: return touch(event.tfinger, Phase::moved);
            case SDL_FINGERUP: return touch(event.tfinger, Phase::ended);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return key(event.key);
            case SDL_WINDOWEVENT:
                // The release of a held key goes to whichever window has the focus by then, so
                // without this the key would stay down here.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.releaseAll();
                return;
            default: return;
        }
    }

private:
    Vec2 inContent(int x, int y) const { return fractionsToContent_(pointAt(x, y) / pointAt(window_.x, window_.y)); }

    void click(const SDL_MouseButtonEvent& event, Phase phase) {
        if (event.button == SDL_BUTTON_LEFT) input_.touch(mouseFinger, phase, inContent(event.x, event.y));
    }

    void touch(const SDL_TouchFingerEvent& event, Phase phase) {
        // A trackpad reports places on the pad, not in the window; its pointer arrives as mouse
        // events instead.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        input_.touch(static_cast<int>(event.fingerId), phase, fractionsToContent_(Vec2{event.x, event.y}));
    }

    void key(const SDL_KeyboardEvent& event) {
        const std::optional<Key> key = keyAt(event.keysym.scancode);
        // The system repeats a held key; dropping the repeats makes it one press.
        if (key && !event.repeat) input_.key(*key, event.state == SDL_PRESSED);
    }

    Input& input_;
    Transform fractionsToContent_;
    SDL_Point window_{};
};

}  // namespace

bool forwardEvents(const Gpu& gpu, const Transform& view, Stage& stage) {
    Forwarder forwarder(gpu, view, stage.input);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Returns at once, leaving later events in the queue.
        if (event.type == SDL_QUIT) return false;
        // Low memory is posted to the loop's bus rather than to Input; the forwarder then ignores
        // the event.
        if (event.type == SDL_APP_LOWMEMORY) stage.loop.post(LowMemory{});
        forwarder.forward(event);
    }
    return true;
}

}  // namespace crag
