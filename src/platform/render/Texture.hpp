#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Picture.hpp"
#include "platform/render/Gpu.hpp"

namespace crag {

class Workers;

/// One image file. Only its size is read until it is drawn or traced. Areas are in pixels of the base image.
class Texture {
public:
    /// `gpu` is empty for as long as nothing has been drawn. `shown` is the base image or its twin.
    Texture(const std::shared_ptr<Gpu>& gpu, Workers& workers, std::filesystem::path base, std::filesystem::path shown);

    Vec2 size() const { return size_; }
    const GpuImage& image();

    /// Known once the image is loaded.
    bool isOpaque(const Rect& area);
    const Outline& outline(const Picture& picture, float coarseness);

    /// Traces an outline in the background, so that `outline` need not read the image file when it is asked for.
    void prepareOutline(const Picture& picture, float coarseness);

    /// Starts decoding the image in the background, unless it is decoded or being decoded.
    void preload();
    bool isDecoding() const { return decoding_.valid(); }
    /// Puts the image on the device if its decoding has finished, and tells whether it is there.
    bool uploadIfDecoded();

    void unload();

    /// Reads a file that may have changed, and all of it, so that damage shows now.
    void reload();

    /// Premultiplied, with a note of the pixels that were opaque.
    struct Decoded {
        Bitmap pixels;
        std::vector<bool> opaque;
    };

private:
    using OutlineKey = std::array<float, 7>;

    void upload(Decoded decoded);
    Silhouette silhouetteOf(const Picture& picture);

    const std::shared_ptr<Gpu>& gpu_;
    Workers& workers_;
    std::filesystem::path base_;
    std::filesystem::path shown_;
    Vec2 size_;
    std::optional<GpuImage> image_;
    std::future<Decoded> decoding_;
    std::vector<bool> opaquePixels_;  ///< Of the image that is shown.
    std::map<std::array<float, 4>, bool> opaqueAreas_;
    std::vector<std::uint8_t> alpha_;  ///< Of the base image, kept for tracing further frames.
    std::map<OutlineKey, Outline> outlines_;
    std::map<OutlineKey, std::future<Outline>> tracing_;
};

}  // namespace crag
