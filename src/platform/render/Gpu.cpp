/*
 * Starts SDL's video, opens a hidden window with an OpenGL renderer, and makes textures that can
 * be drawn or drawn on. Gpu declares its Video first, so video starts before the window and stops
 * after it. A GpuImage shares ownership of its Gpu and drops its texture before that share, so the
 * renderer outlives the texture. Redirections that overlap must end in reverse order, as each puts
 * back the target it found.
 */
#include "platform/render/Gpu.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/base/Error.hpp"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded to the end. Once it is unloaded, all that its globals hold is reported as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace crag {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw Error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Never below 1, since SDL refuses a texture without width or height: 0.4 gives 1, and 2.5 gives
// 3.
int whole(float pixels) {
    return std::max(1, static_cast<int>(std::lround(pixels)));
}

/// SDL's software back end lacks the blend modes that premultiplied colours need.
SDL_Renderer* createGlRenderer(SDL_Window* window, Uint32 flags) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Takes the first driver that works among those whose name starts with "opengl", which lets
    // the OpenGL ES ones in as well.
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(driver, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) continue;
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, driver, flags)) return renderer;
    }
    return nullptr;
}

}  // namespace

Video::Video(Output output) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, output == Output::offscreen ? "1" : "0");
    // The override priority beats a driver named in the environment. The hint is reset right after
    // the start, before a failure can throw, so that it does not force a later Video offscreen.
    if (output == Output::offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL counts these starts. While one Video lives, another joins the driver that already runs,
    // whichever output it asks for.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) fail("Cannot open the display");
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Gpu::Gpu(Video::Output output, Vec2 size)
    : video_(output), window_(nullptr, SDL_DestroyWindow), renderer_(nullptr, SDL_DestroyRenderer) {
    // GL attributes count only for windows made after they are set.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole(size.x), whole(size.y),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI));
    const Uint32 pacing = output == Video::Output::display ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Without a window there is no renderer either, so the one check below covers both.
    if (window_) renderer_.reset(createGlRenderer(window(), pacing));
    if (!renderer_) fail("Cannot draw without an OpenGL driver, such as Mesa");
}

Vec2 Gpu::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Bitmap Gpu::read(Vec2 size) const {
    Bitmap bitmap{whole(size.x), whole(size.y)};
    const SDL_Rect area{0, 0, bitmap.width, bitmap.height};
    const int pitch = bitmap.width * static_cast<int>(sizeof(Pixel));
    // RGBA32 stands for the order of the bytes in memory, which matches Pixel's r, g, b, a
    // whatever the machine's endianness.
    if (SDL_RenderReadPixels(renderer(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) != 0) {
        fail("Cannot read the screen");
    }
    return bitmap;
}

GpuImage::GpuImage(std::shared_ptr<Gpu> gpu, Vec2 size, int access)
    : gpu_(std::move(gpu)),
      size_(size),
      texture_(SDL_CreateTexture(gpu_->renderer(), SDL_PIXELFORMAT_RGBA32, access, whole(size.x), whole(size.y)),
               SDL_DestroyTexture) {
    if (!texture_) fail("Cannot make a texture");
}

GpuImage::GpuImage(std::shared_ptr<Gpu> gpu, Vec2 size) : GpuImage(std::move(gpu), size, SDL_TEXTUREACCESS_TARGET) {}

GpuImage::GpuImage(std::shared_ptr<Gpu> gpu, const Bitmap& premultiplied)
    : GpuImage(std::move(gpu), premultiplied.size(), SDL_TEXTUREACCESS_STATIC) {
    const int pitch = premultiplied.width * static_cast<int>(sizeof(Pixel));
    SDL_UpdateTexture(texture(), nullptr, premultiplied.pixels.data(), pitch);
}

// The image must be one made from a size. One made from a Bitmap is static, which SDL refuses as a
// target, so this throws.
Redirection::Redirection(const Gpu& gpu, const GpuImage& image)
    : renderer_(gpu.renderer()), former_(SDL_GetRenderTarget(renderer_)) {
    if (SDL_SetRenderTarget(renderer_, image.texture()) != 0) fail("Cannot draw on a texture");
}

Redirection::~Redirection() {
    SDL_SetRenderTarget(renderer_, former_);
}

}  // namespace crag
