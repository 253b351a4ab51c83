// Pixels in memory, and PNG files of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/base/Geometry.hpp"

namespace crag {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels = std::vector<Pixel>(static_cast<std::size_t>(width) * height);  ///< Row by row.

    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// @name Each of these throws an Error that names the file.
///@{
/// Reads the header alone.
Vec2 readPngSize(const std::filesystem::path& file);
Bitmap readPng(const std::filesystem::path& file);

/// Favours speed over size. A write that fails leaves an earlier file of that name as it was.
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);
///@}

struct PngFile {
    Bitmap bitmap;
    std::filesystem::path file;
};

/// Writes them side by side, so that several take hardly longer than one. Gives the faults of those that failed.
std::vector<std::string> savePngs(std::vector<PngFile> pictures);

}  // namespace crag
