/*
 * Moves pictures between memory and PNG files through libpng's simplified interface, and writes
 * JSON. The saving functions create the folders they need, and failures to read or write a file
 * are thrown with its name.
 */
#include "bake/picture/Output.hpp"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include <png.h>

namespace crag::bake {

Image loadPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, file.c_str())) {
        // Set between the two read steps: the first has found the size, and the second converts
        // whatever the file holds to the four bytes of a Pixel.
        png.format = PNG_FORMAT_RGBA;
        Image image({static_cast<int>(png.width), static_cast<int>(png.height)});
        // A row stride of 0 means rows without gaps, as Image stores them. If either step fails,
        // control falls through to the throw with libpng's message.
        if (png_image_finish_read(&png, nullptr, &image.at(0, 0), 0, nullptr)) return image;
    }
    throw std::runtime_error(file.string() + ": " + png.message);
}

void savePng(const std::filesystem::path& file, const Image& image) {
    std::filesystem::create_directories(file.parent_path());
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width()),
                  .height = static_cast<png_uint_32>(image.height()),
                  .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&png, file.c_str(), 0, &image.at(0, 0), 0, nullptr)) {
        throw std::runtime_error(file.string() + ": " + png.message);
    }
}

void savePicture(const Folders& folders, const std::string& name, const Artwork& artwork) {
    const auto images = folders.resources / "images";
    const auto twinFile = images / (name + "@2x.png");
    savePng(images / (name + ".png"), artwork.base);
    if (artwork.twin) {
        savePng(twinFile, *artwork.twin);
    } else {
        std::filesystem::remove(twinFile);  // The game would prefer one left from an earlier bake.
    }
}

void saveJson(const std::filesystem::path& file, const nlohmann::ordered_json& document) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << document.dump(2) << std::endl;
    // One check after the flush covers a failed opening as well as a failed write.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace crag::bake
