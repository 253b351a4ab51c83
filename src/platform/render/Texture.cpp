/*
 * Loads one image for drawing, and tells where it is opaque and what its outline is. Drawing and
 * opacity use the shown file, outlines the alpha of the base file. Decoding and tracing can start
 * early on a worker, and image() or outline() later collects the result, waiting if it must; with
 * no job started, they do the work themselves. Jobs hold copies of what they need and do not touch
 * the texture.
 */
#include "platform/render/Texture.hpp"

#include <span>

#include "platform/system/Workers.hpp"

namespace crag {
namespace {

void premultiply(Pixel& pixel) {
    // Adding 127 rounds to the nearest: level 3 at alpha 128 gives 511 / 255 = 2, where plain
    // division would give 1.
    const auto scaled = [&](int level) { return static_cast<std::uint8_t>((level * pixel.a + 127) / 255); };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// Calls `visit(x, y)` for every pixel that the area touches in an image of this size.
void forEachPixel(const Rect& area, Vec2 size, auto visit) {
    // An area from 1.5 to 3.5 touches columns 1 to 3.
    const int right = static_cast<int>(std::min(std::ceil(area.right()), size.x));
    const int bottom = static_cast<int>(std::min(std::ceil(area.bottom()), size.y));
    for (int y = std::max(static_cast<int>(area.y), 0); y < bottom; ++y) {
        for (int x = std::max(static_cast<int>(area.x), 0); x < right; ++x) visit(x, y);
    }
}

Texture::Decoded decode(const std::filesystem::path& file) {
    Texture::Decoded decoded{readPng(file), {}};
    decoded.opaque.assign(decoded.pixels.pixels.size(), false);
    for (std::size_t i = 0; Pixel & pixel : decoded.pixels.pixels) {
        if (pixel.a == 255) {
            decoded.opaque[i] = true;
        } else {
            premultiply(pixel);
        }
        ++i;
    }
    return decoded;
}

std::array<float, 7> keyOf(const Picture& picture, float coarseness) {
    const auto [x, y, width, height] = picture.stored;
    return {x, y, width, height, picture.offset.x, picture.offset.y, coarseness};
}

/// The part of an image of this size that the picture covers.
Silhouette cut(std::span<const std::uint8_t> alpha, Vec2 size, const Picture& picture) {
    const Rect& area = picture.stored;
    Silhouette silhouette{static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height))};
    silhouette.alpha.resize(static_cast<std::size_t>(silhouette.width) * silhouette.height);
    const int left = static_cast<int>(area.x);
    const int top = static_cast<int>(area.y);
    const auto width = static_cast<std::size_t>(size.x);
    // The corner is cut to whole pixels so that no index passes the silhouette's edge: x 1.5 and
    // width 2 visit columns 1 and 2, not 3. Parts outside the image keep alpha 0.
    forEachPixel(Rect::at({std::trunc(area.x), std::trunc(area.y)}, area.size()), size, [&](int x, int y) {
        silhouette.alpha[(y - top) * silhouette.width + (x - left)] = alpha[y * width + x];
    });
    return silhouette;
}

std::vector<std::uint8_t> alphaOf(const Bitmap& bitmap) {
    std::vector<std::uint8_t> alpha(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, alpha.begin(), &Pixel::a);
    return alpha;
}

Outline trace(const Silhouette& silhouette, const Picture& picture, float coarseness) {
    Outline traced = traceOutline(silhouette, coarseness);
    for (Vec2& corner : traced) corner += picture.offset;
    return traced;
}

}  // namespace

// gpu_ refers to the caller's pointer, so it sees a device that is opened later.
Texture::Texture(const std::shared_ptr<Gpu>& gpu, Workers& workers, std::filesystem::path base,
                 std::filesystem::path shown)
    : gpu_(gpu), workers_(workers), base_(std::move(base)), shown_(std::move(shown)), size_(readPngSize(base_)) {}

const GpuImage& Texture::image() {
    // get() waits for the job and leaves the future invalid, which preload and isDecoding go by.
    if (!image_) upload(decoding_.valid() ? decoding_.get() : decode(shown_));
    return *image_;
}

void Texture::upload(Decoded decoded) {
    opaquePixels_ = std::move(decoded.opaque);
    image_.emplace(gpu_, decoded.pixels);
}

// Needs image_ for an area not asked about before. The area is scaled from size_ to the image: if
// that is twice as large, x from 10 to 30 becomes 20 to 60. Answers are kept through unload,
// though the pixels they came from are not.
bool Texture::isOpaque(const Rect& area) {
    const auto [known, isNew] = opaqueAreas_.try_emplace({area.x, area.y, area.width, area.height}, true);
    bool& opaque = known->second;
    if (isNew) {
        const Vec2 pixels = image_->size();
        const auto width = static_cast<std::size_t>(pixels.x);
        forEachPixel(Transform::of({}, 0, pixels / size_)(area), pixels,
                     [&](int x, int y) { opaque = opaque && opaquePixels_[y * width + x]; });
    }
    return opaque;
}

const Outline& Texture::outline(const Picture& picture, float coarseness) {
    const OutlineKey key = keyOf(picture, coarseness);
    // Nothing erases from outlines_, and a map's entries stay in place, so the reference returned
    // lasts as long as the texture.
    if (const auto known = outlines_.find(key); known != outlines_.end()) return known->second;
    if (auto traced = tracing_.extract(key)) return outlines_[key] = traced.mapped().get();
    return outlines_[key] = trace(silhouetteOf(picture), picture, coarseness);
}

void Texture::prepareOutline(const Picture& picture, float coarseness) {
    const OutlineKey key = keyOf(picture, coarseness);
    if (outlines_.contains(key) || tracing_.contains(key)) return;
    // The job reads the file itself, since alpha_ belongs to the calling thread.
    tracing_.emplace(key, workers_.run([file = base_, picture, coarseness] {
        const Bitmap bitmap = readPng(file);
        return trace(cut(alphaOf(bitmap), bitmap.size(), picture), picture, coarseness);
    }));
}

Silhouette Texture::silhouetteOf(const Picture& picture) {
    if (alpha_.empty()) {
        const Bitmap bitmap = readPng(base_);
        alpha_ = alphaOf(bitmap);
        // cut takes its row length from size_, which must match the alpha.
        size_ = bitmap.size();
    }
    return cut(alpha_, size_, picture);
}

void Texture::preload() {
    if (!image_ && !decoding_.valid()) decoding_ = workers_.run([file = shown_] { return decode(file); });
}

bool Texture::uploadIfDecoded() {
    // A wait of zero only asks, so decoding still under way holds up nothing.
    if (decoding_.valid() && gpu_ && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) image();
    return image_.has_value();
}

void Texture::unload() {
    decoding_ = {};
    image_.reset();
    // clear() would keep the memory; assigning a new vector gives it back.
    opaquePixels_ = std::vector<bool>();
    alpha_ = std::vector<std::uint8_t>();
}

void Texture::reload() {
    // Comes before anything is dropped, so that the old image stays if decoding throws.
    Decoded decoded = decode(shown_);
    unload();
    opaqueAreas_.clear();
    size_ = decoded.pixels.size();
    if (gpu_) upload(std::move(decoded));
}

}  // namespace crag
