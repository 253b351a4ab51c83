// A picture in memory, as a PNG file holds it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace crag::bake {

/// The colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    Size operator*(int scale) const { return {width * scale, height * scale}; }
    bool operator==(const Size&) const = default;
};

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Size size() const { return {width, height}; }
    Area operator*(int scale) const { return {x * scale, y * scale, width * scale, height * scale}; }
};

class Image {
public:
    /// Starts wholly transparent.
    explicit Image(Size size) : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height) {}

    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    Pixel& at(int x, int y) { return pixels_[y * size_.width + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * size_.width + x]; }

    /// Throws if the area does not lie inside the image.
    Image cut(Area area) const;

    /// Copies `piece` to (x, y), and repeats its outermost pixels for `extrusion` pixels all round.
    void paste(const Image& piece, int x, int y, int extrusion = 0);

    bool operator==(const Image&) const = default;

private:
    Size size_;
    std::vector<Pixel> pixels_;
};

/// How many times larger a twin is than its base image.
constexpr int twinScale = 2;

/// One picture at the resolutions that are shipped of it.
struct Artwork {
    Image base;
    std::optional<Image> twin;

    /// The area is in base pixels.
    Artwork cut(Area area) const;

    bool operator==(const Artwork&) const = default;
};

}  // namespace crag::bake
