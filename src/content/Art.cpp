/*
 * Finds pictures by name and cuts packed images into numbered, named frames. description() joins
 * an image with its JSON record and keeps the result, and both frame() and tilePicture() draw on
 * it. The helpers throw plain exceptions for bad records, which description() turns into an Error
 * with the path. Uniform grids are kept apart, by their image path.
 */
#include "content/Art.hpp"

#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/Error.hpp"
#include "platform/display/Pictures.hpp"

namespace crag {
namespace {

using nlohmann::json;

/// Most sheets lie in a folder of their own name.
std::string_view usualFolder(std::string_view sheet) {
    // The first fitting prefix decides, so "rockets2" is looked for in "cannon".
    constexpr std::pair<std::string_view, std::string_view> byPrefix[]{
        {"checkeredFlag", "special"}, {"brokenCheckeredFlag", "checkeredFlag"},
        {"bulletHoles", "cart"},      {"carExplosion", "cart"},
        {"rockets", "cannon"},        {"waterMain", "water"},
        {"empDisable", "emp"},        {"empIcon", "emp"},
        {"blaze", "blaze"},           {"grenadeExplosion", "grenadeExplosion"},
    };
    for (const auto& [prefix, folder] : byPrefix) {
        // "blaze3" fits the prefix "blaze" but lies in a folder of its own name.
        if (sheet.starts_with(prefix) && sheet != "blaze3") return folder;
    }
    return sheet;
}

/// Names come from maps, and must not lead out of their folder.
std::string_view checked(std::string_view name) {
    // Slashes are allowed, as names may include folders; two dots in a row are refused wherever
    // they stand.
    if (name.find("..") != name.npos) throw Error(fmt::format("\"{}\" is no name for a picture", name));
    return name;
}

Picture cutFrame(const Picture& image, const json& record) {
    const Rect stored{record.at("x"), record.at("y"), record.at("width"), record.at("height")};
    // The right and bottom edges may touch the image's: in an image 100 wide, a frame at 90 may be
    // 10 wide.
    const bool inside =
        stored.x >= 0 && stored.y >= 0 && stored.right() <= image.size.x && stored.bottom() <= image.size.y;
    if (!inside || stored.width <= 0 || stored.height <= 0) throw std::runtime_error("a frame lies outside the image");
    // Without a source position the frame was not trimmed: its offset is zero and its full size is
    // the stored one.
    if (!record.contains("sourceX")) return {image.texture, stored, {}, stored.size()};
    return {image.texture,
            stored,
            {record.at("sourceX"), record.at("sourceY")},
            {record.at("sourceWidth"), record.at("sourceHeight")}};
}

SheetDescription readDescription(const json& document, const Picture& image) {
    Sheet sheet;
    for (const json& record : document.at("sheet").at("frames")) sheet.frames.push_back(cutFrame(image, record));
    if (sheet.frames.empty()) throw std::runtime_error("it has no frames");

    SheetDescription::FrameIndex frameIndex;
    for (const auto& [name, value] : document.at("frameIndex").items()) {
        const int number = frameIndex[name] = value;
        // Frames count from 1. With 8 frames, 0 and 9 are refused, so every number that
        // getFrameIndex() returns has a frame.
        if (number < 1 || number > sheet.count()) throw std::runtime_error(name + " names no frame");
    }
    return {std::move(sheet), std::move(frameIndex)};
}

}  // namespace

std::optional<int> SheetDescription::getFrameIndex(std::string_view name) const {
    const auto found = frameIndex_.find(name);
    return found == frameIndex_.end() ? std::nullopt : std::optional(found->second);
}

Picture Art::picture(std::string_view name) {
    return pictures_.load(fmt::format("images/{}.png", checked(name)));
}

const SheetDescription& Art::description(std::string_view name, std::string_view folder) {
    // The folder is part of the key, so one sheet name used with two folders gives two entries,
    // though both read the same JSON file.
    const std::string imageName = fmt::format("{}/{}", folder.empty() ? usualFolder(name) : folder, name);
    // References handed out earlier stay valid, as a std::map does not move its entries when it
    // grows.
    if (const auto known = descriptions_.find(imageName); known != descriptions_.end()) return known->second;

    const std::string path = fmt::format("scripts/imageScripts/{}.json", checked(name));
    std::ifstream file(resources_ + "/" + path);
    if (!file) throw Error(fmt::format("the sheet description {} is missing", path));
    // Loaded outside the try block, so that a fault of the image is not reported as a damaged
    // description.
    const Picture image = picture(imageName);
    try {
        // The description is read in full before it is stored; after a failure nothing is kept,
        // and the next call tries again.
        return descriptions_.emplace(imageName, readDescription(json::parse(file), image)).first->second;
    } catch (const std::exception& fault) {
        throw Error(fmt::format("the sheet description {} is damaged: {}", path, fault.what()));
    }
}

Picture Art::frame(std::string_view sheet, std::string_view frame) {
    const SheetDescription& found = description(sheet);
    const auto number = found.getFrameIndex(frame);
    if (!number) throw Error(fmt::format("the sheet {} has no frame \"{}\"", sheet, frame));
    return found.getSheet().frame(*number);
}

const Sheet& Art::smoke() {
    return grid("images/grenadeExplosion/smokeSpriteSheet.png", {128, 256});
}

const Sheet& Art::mushroomCloud() {
    return grid("images/nuclearExplosion/cartoon_mushroom_explosion_transparency.png", {196, 256});
}

const Sheet& Art::grid(const std::string& path, Vec2 frameSize) {
    constexpr int frames = 32;
    // The frame size matters only on the first call for a path.
    if (!grids_.contains(path)) grids_.emplace(path, pictures_.cutGrid(path, frameSize, frames));
    return grids_.at(path);
}

Picture Art::tilePicture(const TileRecord& tile, const std::optional<std::string>& frame) {
    const Properties& keys = tile.properties;
    const auto fileName = keys.text("fileName");
    if (!fileName) throw Error(fmt::format("the tile {} names no picture", tile.type));
    // With an "imageName" the tile shows a plain picture, and `frame` is ignored.
    if (const auto imageName = keys.text("imageName")) return picture(*fileName + "/" + *imageName);

    // The folder defaults to the sheet's own name here, not to usualFolder(): a tile with
    // "fileName" "rockets" looks in "rockets", while frame() looks in "cannon".
    const SheetDescription& found = description(*fileName, keys.text("imageDirectory", *fileName));
    // A frame name that the sheet lacks is no error here, unlike in frame(); it gives frame 1.
    return found.getSheet().frame(found.getFrameIndex(frame.value_or(keys.text("frameIndex", ""))).value_or(1));
}

}  // namespace crag
