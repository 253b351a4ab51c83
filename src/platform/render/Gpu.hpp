// The graphics device, and the images that live on it.
#pragma once

#include <memory>

#include "platform/render/Bitmap.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace crag {

/// Keeps SDL's video running. Any number of these may live at once.
class Video {
public:
    enum class Output { display, offscreen };

    explicit Video(Output output);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
};

/// A hidden window with a GL back end. Throws an Error where there is none.
class Gpu {
public:
    Gpu(Video::Output output, Vec2 size);

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }

    /// The size of what is being drawn on.
    Vec2 pixels() const;

    /// Waits until all is drawn, and returns the top-left corner of it.
    Bitmap read(Vec2 size) const;

private:
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
};

/// Premultiplied pixels that can be drawn. It keeps its device alive.
class GpuImage {
public:
    GpuImage(std::shared_ptr<Gpu> gpu, const Bitmap& premultiplied);

    /// One that can be drawn on, too.
    GpuImage(std::shared_ptr<Gpu> gpu, Vec2 size);

    bool livesOn(const Gpu& gpu) const { return gpu_.get() == &gpu; }
    SDL_Texture* texture() const { return texture_.get(); }
    Vec2 size() const { return size_; }

private:
    GpuImage(std::shared_ptr<Gpu> gpu, Vec2 size, int access);

    std::shared_ptr<Gpu> gpu_;
    Vec2 size_;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture_;
};

/// While it lives, all drawing goes to the image.
class Redirection {
public:
    Redirection(const Gpu& gpu, const GpuImage& image);
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* former_;
};

}  // namespace crag
