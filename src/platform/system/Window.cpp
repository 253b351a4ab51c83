/*
 * Opens the desktop window and drives the game from it. The constructor sets SDL's hints, checks
 * for a display and makes the Gpu, which the renderer shares once `run` begins. Each round of
 * `run` forwards events, takes the steps that the Pacer finds due, draws at most one frame and
 * sleeps until the next step.
 */
#include "platform/system/Window.hpp"

#include <thread>

#include <SDL.h>

#include "platform/Engine.hpp"
#include "platform/base/Error.hpp"
#include "platform/render/Gpu.hpp"
#include "platform/system/Pacer.hpp"
#include "platform/system/WindowEvents.hpp"

namespace crag {
namespace {

constexpr Vec2 widescreen{16, 9};
constexpr float shareOfDisplay = 0.8f;
constexpr SDL_Point smallestWindow{320, 180};

/// Where it finds no display, SDL falls back on drivers that show nothing.
void requireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER was asked for, so even one that shows nothing is let
    // through.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw Error("Cannot open a window: there is no display");
    }
}

Vec2 defaultSize() {
    // These bounds remain if SDL cannot tell the real ones, and give a window of 1280 by 720.
    SDL_Rect display{0, 0, 1600, 900};
    SDL_GetDisplayUsableBounds(0, &display);
    // Rounding down the scale keeps both sides whole and the shape exact: 1920 by 1040 usable
    // gives 0.8 * 115.6, so 92, and a window of 1472 by 828.
    return widescreen * std::floor(shareOfDisplay * std::min(display.w / widescreen.x, display.h / widescreen.y));
}

void setIcon(SDL_Window* window, const std::filesystem::path& file) {
    Bitmap icon = readPng(file);
    // The surface borrows the bitmap's pixels, so `icon` must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

Millis now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

Window::Window(const std::string& title, std::optional<Vec2> wishedPixels) {
    // Otherwise SDL would also report a touch as a mouse click, and it would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const Video video(Video::Output::display);
    // SDL names a driver only once video has been started, so this must come after the line above.
    requireDisplay();
    gpu_ = std::make_shared<Gpu>(Video::Output::display, wishedPixels ? *wishedPixels : defaultSize());

    SDL_SetWindowTitle(gpu_->window(), title.c_str());
    SDL_SetWindowResizable(gpu_->window(), SDL_TRUE);
    SDL_SetWindowMinimumSize(gpu_->window(), smallestWindow.x, smallestWindow.y);
    SDL_StopTextInput();
}

Vec2 Window::pixels() const {
    return gpu_->pixels();
}

void Window::run(Engine& engine) {
    engine.renderer.drawOn(gpu_);
    setIcon(gpu_->window(), engine.resources / "images/icon.png");
    SDL_ShowWindow(gpu_->window());

    Pacer pacer(now());
    while (forwardEvents(*gpu_, engine.renderer.view(), engine.stage) && !engine.system.wantsToQuit()) {
        const int steps = pacer.stepsDue(now());
        for (int step = 0; step < steps; ++step) engine.step();
        // A minimised game goes on stepping but is not drawn. After a delay several steps share
        // one frame.
        if (steps > 0 && !(SDL_GetWindowFlags(gpu_->window()) & SDL_WINDOW_MINIMIZED)) {
            engine.renderer.drawFrame();
            SDL_RenderPresent(gpu_->renderer());
        }
        // The time is read afresh, since the steps and the drawing have used some of it up.
        std::this_thread::sleep_for(pacer.timeToNextStep(now()));
    }
}

}  // namespace crag
