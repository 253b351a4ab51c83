/*
 * Reads and writes PNG files through libpng, whole images at a time when reading and row by row
 * when writing. PngReader opens the file and checks its header on construction, so a size can be
 * had without decoding. savePng writes a draft beside the target and then renames it into place.
 * savePngs runs one such save per picture at the same time and gathers the messages of those that
 * threw.
 */
#include "platform/render/Bitmap.hpp"

#include <cerrno>
#include <cstring>
#include <future>

#include <fmt/format.h>
#include <png.h>

#include "platform/base/Error.hpp"

namespace crag {
namespace {

// Checked before pixels are allocated, so a decoded bitmap takes at most 8192 × 8192 × 4 bytes, or
// 256 MiB.
constexpr png_uint_32 longestSide = 8192;

class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file) : file_(file) {
        if (!png_image_begin_read_from_file(&png_, file.c_str())) fail(png_.message);
        if (std::max(png_.width, png_.height) > longestSide) fail("it is too large");
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&png_); }

    Vec2 size() const { return {static_cast<float>(png_.width), static_cast<float>(png_.height)}; }

    Bitmap decode() {
        Bitmap bitmap{static_cast<int>(png_.width), static_cast<int>(png_.height)};
        png_.format = PNG_FORMAT_RGBA;
        if (!png_image_finish_read(&png_, nullptr, bitmap.pixels.data(), 0, nullptr)) fail(png_.message);
        return bitmap;
    }

private:
    // Frees the image itself, because a throw from the constructor skips the destructor. After
    // decode the destructor frees it again, which does nothing the second time. The cause may
    // point into png_, whose message outlasts the freeing.
    [[noreturn]] void fail(const char* cause) {
        png_image_free(&png_);
        throw Error(fmt::format("Cannot read the image {}: {}", file_.string(), cause));
    }

    // Only a reference, so the path must outlive the reader.
    const std::filesystem::path& file_;
    png_image png_{.version = PNG_IMAGE_VERSION};
};

/// libpng reports a fault by a long jump, so nothing here may have a destructor.
bool encode(const Bitmap& bitmap, std::FILE* stream) {
    const png_error_ptr leaveQuietly = [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, leaveQuietly, nullptr);
    png_infop info = png_create_info_struct(png);
    // A fault in the calls below jumps back here with a non-zero value, so one cleanup serves both
    // cases. A null info is tested first, as it also covers a png that was not made and has no
    // jump buffer.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, stream);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < bitmap.height; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(&bitmap.at(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool write(const Bitmap& bitmap, const std::string& file) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return false;
    const bool encoded = encode(bitmap, stream);
    // Closed even when encoding failed, and checked too, since buffered bytes may not reach the
    // disk until then.
    return std::fclose(stream) == 0 && encoded;
}

}  // namespace

Vec2 readPngSize(const std::filesystem::path& file) {
    return PngReader(file).size();
}

Bitmap readPng(const std::filesystem::path& file) {
    return PngReader(file).decode();
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const std::string draft = file.string() + ".tmp";
    if (write(bitmap, draft) && std::rename(draft.c_str(), file.c_str()) == 0) return;
    // Taken before the draft is removed, as that call may change errno.
    const std::string cause = std::strerror(errno);
    std::remove(draft.c_str());
    throw Error(fmt::format("Cannot write the image {}: {}", file.string(), cause));
}

std::vector<std::string> savePngs(std::vector<PngFile> pictures) {
    std::vector<std::future<void>> writes;
    for (PngFile& picture : pictures) {
        // The threads refer to elements of `pictures`, which must not be resized until they end.
        // Each picture needs a file name of its own, since two saves to one name would share a
        // draft.
        writes.push_back(std::async(std::launch::async, [&picture] { savePng(picture.bitmap, picture.file); }));
    }
    std::vector<std::string> faults;
    for (auto& write : writes) {
        try {
            write.get();
        } catch (const Error& error) {
            faults.emplace_back(error.what());
        }
    }
    return faults;
}

}  // namespace crag
