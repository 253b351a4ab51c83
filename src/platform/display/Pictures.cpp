#include "platform/display/Pictures.hpp"

#include <fmt/format.h>
#include <malloc.h>

#include "platform/base/Error.hpp"
#include "platform/render/Texture.hpp"

namespace crag {
namespace {

std::filesystem::path twinOrBase(const std::filesystem::path& base) {
    const auto twin = base.parent_path() / (base.stem().string() + "@2x" + base.extension().string());
    std::error_code unreadable;
    return std::filesystem::exists(twin, unreadable) ? twin : base;
}

Picture wholeOf(Texture& texture) {
    return {.texture = &texture, .stored = Rect::at({}, texture.size()), .size = texture.size()};
}

}  // namespace

Pictures::Pictures(std::filesystem::path resources, bool useTwins)
    : resources_(std::move(resources)), useTwins_(useTwins) {
    // Decoded pixels are large and short-lived, and are freed by another thread than the one that made them: freed,
    // they go straight back to the system rather than swell the heap.
    constexpr int largeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

Pictures::~Pictures() = default;

Picture Pictures::load(const std::string& path) {
    if (!textures_.contains(path)) {
        const std::filesystem::path base = resources_ / path;
        textures_.emplace(path, std::make_unique<Texture>(gpu_, workers_, base, useTwins_ ? twinOrBase(base) : base));
    }
    return wholeOf(*textures_.at(path));
}

Picture Pictures::loadFile(const std::filesystem::path& file) {
    if (!textures_.contains(file)) textures_.emplace(file, std::make_unique<Texture>(gpu_, workers_, file, file));
    Texture& texture = *textures_.at(file);
    texture.reload();
    return wholeOf(texture);
}

Sheet Pictures::cutGrid(const std::string& path, Vec2 frameSize, int count) {
    const Picture whole = load(path);
    const int columns = static_cast<int>(whole.size.x / frameSize.x);
    const int rows = static_cast<int>(whole.size.y / frameSize.y);
    if (columns * rows < count) throw Error(fmt::format("The image {} is too small for its {} frames", path, count));

    Sheet sheet;
    for (int index = 0; index < count; ++index) {
        const auto [row, column] = std::div(index, columns);
        const Vec2 corner = frameSize * Vec2{static_cast<float>(column), static_cast<float>(row)};
        sheet.frames.push_back({.texture = whole.texture, .stored = Rect::at(corner, frameSize), .size = frameSize});
    }
    return sheet;
}

void Pictures::preloadAll() {
    for (const auto& [path, texture] : textures_) {
        if (texture->isDecoding() || texture->uploadIfDecoded()) continue;
        texture->preload();
        decoding_.push_back(texture.get());
    }
}

void Pictures::uploadDecoded() {
    // Without a GPU, making an image on the device takes about 4 ms a million pixels: so much at most in a frame, so
    // that a frame that uploads stays short.
    constexpr float pixelsPerFrame = 1e6f;
    float uploaded = 0;
    std::erase_if(decoding_, [&](Texture* texture) {
        if (uploaded >= pixelsPerFrame || !texture->uploadIfDecoded()) return false;
        uploaded += texture->size().x * texture->size().y;
        return true;
    });
}

void Pictures::unloadAll() {
    decoding_.clear();
    for (const auto& [path, texture] : textures_) texture->unload();
}

void Pictures::uploadTo(std::shared_ptr<Gpu> gpu) {
    unloadAll();
    gpu_ = std::move(gpu);
}

}  // namespace crag
