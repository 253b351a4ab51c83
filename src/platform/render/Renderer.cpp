#include "platform/render/Renderer.hpp"

#include <array>

#include "platform/display/Canvas.hpp"
#include "platform/display/Pictures.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/Gpu.hpp"

namespace crag {
namespace {

/// Shows the content as large as fits, centred, and with its edges between pixels.
Transform letterbox(Vec2 content, Vec2 pixels) {
    const float scale = std::min(pixels.x / content.x, pixels.y / content.y);
    const Vec2 bars = (pixels - content * scale) / 2;
    const Vec2 corner{std::floor(std::max(bars.x, 0.0f)), std::floor(std::max(bars.y, 0.0f))};
    return Transform::of(corner, 0, (pixels - corner * 2) / content);
}

DrawState stateOf(const Node& node, const DrawState& screen) {
    return (node.parent() ? stateOf(*node.parent(), screen) : screen).enter(node);
}

/// Draws a pixel in each way that pictures and shapes are drawn, so that the driver readies its code for all of them
/// now: readied on first use, such as that of the first blast, they would stall a frame of play.
void warmUp(const std::shared_ptr<Gpu>& gpu) {
    // The driver sets apart images whose sides are powers of two.
    const GpuImage even(gpu, Bitmap{2, 2});
    const GpuImage odd(gpu, Bitmap{3, 3});
    const Vec2 pixels = gpu->pixels();
    Canvas canvas(gpu, pixels);
    canvas.pushClip(Rect::at({}, pixels));
    const auto corner = [](float x, float y) { return Vertex{{x, y}, {}, {x, y}}; };
    const std::array pixel{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    for (const GpuImage* image : {static_cast<const GpuImage*>(nullptr), &even, &odd}) {
        for (const Blend blend : {Blend::normal, Blend::add, Blend::multiply}) canvas.fan({image, blend}, pixel);
        canvas.fan({image, Blend::normal, true}, pixel);
    }
    canvas.popClip();
    gpu->read({1, 1});
}

}  // namespace

void Renderer::drawOn(std::shared_ptr<Gpu> gpu) {
    gpu_ = std::move(gpu);
    warmUp(gpu_);
    pictures_.uploadTo(gpu_);
}

const std::shared_ptr<Gpu>& Renderer::gpu() {
    if (!gpu_) drawOn(std::make_shared<Gpu>(Video::Output::offscreen, screen_.pixels));
    return gpu_;
}

Bitmap Renderer::capture(Node& node) {
    const GpuImage film(gpu(), screen_.pixels);
    const Redirection toFilm(*gpu_, film);
    draw(node, screen_.pixels);
    return gpu_->read(screen_.pixels);
}

void Renderer::drawFrame() {
    draw(stage_.root(), gpu()->pixels());
    // Afterwards, so that the pictures that the drawing had to put on the device count against what a frame may upload.
    pictures_.uploadDecoded();
}

void Renderer::drawFinishedFrame() {
    drawFrame();
    gpu_->read({1, 1});
}

Transform Renderer::view() {
    return letterbox(screen_.size, gpu()->pixels());
}

void Renderer::draw(Node& node, Vec2 pixels) {
    const DrawState screen{letterbox(screen_.size, pixels)};
    Canvas canvas(gpu_, pixels);
    canvas.clear(stage_.background.withAlpha(1));
    canvas.pushClip(screen.transform(Rect::at({}, screen_.size)));
    if (node.isShown()) node.draw(canvas, stateOf(node, screen));
    canvas.popClip();
}

}  // namespace crag
