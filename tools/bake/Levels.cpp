/*
 * Builds two lists of jobs: one compiles level sources into JSON maps, the other cuts single tile
 * pictures out of baked sheets and scales them to the size of their kind. Sheets are read and
 * results written only when a job runs, not when the lists are made. loadFrame takes both the
 * sheet and its JSON description from the resources folder, so the picture jobs can be listed
 * before these exist, but not run.
 */
#include "bake/Levels.hpp"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>
#include <stb_image_resize.h>

#include "bake/picture/Output.hpp"
#include "levelsource/Catalogue.hpp"
#include "levelsource/Compile.hpp"

namespace crag::bake {
namespace {

using levelsource::Kind;

void saveText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The flush comes before the test because a write error may show only once the buffered text
    // goes out; the destructor would swallow it.
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

/// With its trimmed margins restored.
Image loadFrame(const Folders& folders, const levelsource::Preview& preview) {
    const Image image = loadPng(folders.resources / "images" / (preview.image + ".png"));
    const std::string sheet = std::filesystem::path(preview.image).filename();
    const auto description =
        nlohmann::json::parse(std::ifstream(folders.resources / "scripts/imageScripts" / (sheet + ".json")));
    // Frame numbers count from 1, and an unnamed frame means the first. An unknown name makes at()
    // throw, which fails the job.
    const int number = preview.frame.empty() ? 1 : description["frameIndex"].at(preview.frame).get<int>();
    const auto& record = description["sheet"]["frames"].at(number - 1);

    const Area stored{record["x"], record["y"], record["width"], record["height"]};
    const int x = record.value("sourceX", 0);
    const int y = record.value("sourceY", 0);
    // A record without a source size still gets room for its offset: sourceX 4 and width 20 give a
    // frame 24 wide.
    Image frame({std::max(record.value("sourceWidth", 0), x + stored.width),
                 std::max(record.value("sourceHeight", 0), y + stored.height)});
    frame.paste(image.cut(stored), x, y);
    return frame;
}

Image resized(const Image& image, Size size) {
    constexpr int channels = 4;
    constexpr int alphaChannel = 3;
    Image result(size);
    stbir_resize_uint8_srgb(&image.at(0, 0).red, image.width(), image.height(), 0, &result.at(0, 0).red, size.width,
                            size.height, 0, channels, alphaChannel, 0);
    return result;
}

/// By their preview's file.
std::map<std::string, Kind> kindsFromSheets() {
    std::map<std::string, Kind> kinds;
    const auto add = [&](const std::optional<Kind>& kind) {
        // emplace keeps the first kind for a file, so kinds that share a preview yield one job
        // instead of two writing the same file side by side.
        if (kind && !kind->preview.whole) kinds.emplace(kind->previewFile(), *kind);
    };
    std::ranges::for_each(levelsource::objectKinds(), add);
    for (const auto& [level, row] : levelsource::catalogue()) {
        std::ranges::for_each(decorationKinds(row.theme), add);
        for (const auto& tileset : row.tilesets) std::ranges::for_each(tileset.tiles, add);
    }
    return kinds;
}

}  // namespace

std::vector<Job> levelJobs(const Folders& folders) {
    std::vector<Job> jobs;
    for (const auto& level : levelsource::levelFiles(folders.assets)) {
        // Captured by copy, as the job runs after this loop and perhaps after the caller's folders
        // are gone.
        jobs.push_back({level.name, [=] { saveText(folders.resources / (level.map + ".json"), level.compile()); }});
    }
    return jobs;
}

std::vector<Job> editorPictureJobs(const Folders& folders) {
    std::vector<Job> jobs;
    for (const auto& entry : kindsFromSheets()) {
        jobs.push_back({entry.first, [=] {
                            const auto& [file, kind] = entry;
                            const Size size{kind.size.width, kind.size.height};
                            savePng(folders.resources / file, resized(loadFrame(folders, kind.preview), size));
                        }});
    }
    return jobs;
}

}  // namespace crag::bake
