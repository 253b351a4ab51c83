/*
 * Lists one job for each SVG file below the drawings folder. When it runs, the job renders the
 * whole board once for each resolution and cuts the marked areas out of that rendering. Pictures
 * are saved singly. Frames are collected for each sheet that the root names, passed to that
 * sheet's painter if it has one, and then packed.
 */
#include "bake/picture/Board.hpp"

#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "bake/picture/Output.hpp"
#include "bake/picture/Svg.hpp"

namespace crag::bake {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> words(const char* text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

bool wantsTwin(pugi::xml_node element) {
    return element.attribute("data-twin").as_bool(true);
}

Size sizeOf(pugi::xml_node root) {
    const auto viewBox = words(root.attribute("viewBox").value());
    // A viewBox of "0 0 400 300" gives 400 x 300. Anything but four words parted by spaces falls
    // back to width and height, which read as 0 when absent.
    if (viewBox.size() == 4) return {std::stoi(viewBox[2]), std::stoi(viewBox[3])};
    return {root.attribute("width").as_int(), root.attribute("height").as_int()};
}

Artwork cutOut(const Artwork& board, pugi::xml_node element) {
    // A missing attribute reads as 0, so an element without a width or height makes the cut throw.
    const auto number = [&](const char* name) { return element.attribute(name).as_int(); };
    return board.cut({number("x"), number("y"), number("width"), number("height")});
}

void savePictures(const Folders& folders, const Artwork& board, pugi::xml_node root) {
    for (const auto& found : root.select_nodes("svg[@data-picture]")) {
        Artwork picture = cutOut(board, found.node());
        // A picture can only give up its twin. If the root has declined one, there is none to cut
        // from.
        if (!wantsTwin(found.node())) picture.twin.reset();
        savePicture(folders, found.node().attribute("data-picture").value(), picture);
    }
}

Frames drawnFrames(const Artwork& board, pugi::xml_node root) {
    Frames frames;
    for (const auto& found : root.select_nodes("svg[@data-frame]")) {
        const std::string name = found.node().attribute("data-frame").value();
        if (!frames.emplace(name, cutOut(board, found.node())).second) {
            throw std::runtime_error(fmt::format("two frames are named \"{}\"", name));
        }
    }
    return frames;
}

void bakeBoard(const Folders& folders, const fs::path& file, const Additions& additions) {
    pugi::xml_document document;
    if (const auto parsed = document.load_file(file.c_str()); !parsed) {
        throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    }
    const auto root = document.document_element();
    // The path starts at the root, so only its direct children count. Leaving here spares the
    // rendering.
    if (!root.select_node("svg[@data-frame or @data-picture]")) return;

    Artwork board{renderSvg(file, sizeOf(root), 1)};
    if (wantsTwin(root)) board.twin = renderSvg(file, sizeOf(root), twinScale);

    savePictures(folders, board, root);
    for (const auto& sheet : words(root.attribute("data-sheet").value())) {
        // Cut afresh for each sheet, because a painter changes the map and its frames must not
        // turn up in the next sheet.
        Frames frames = drawnFrames(board, root);
        if (additions.contains(sheet)) additions.at(sheet)(frames);
        saveSheet(folders, sheet, frames);
    }
}

}  // namespace

std::vector<Job> boardJobs(const Folders& folders, const Additions& additions) {
    const auto drawings = folders.assets / "drawings";
    if (!fs::exists(drawings)) return {};
    // The set sorts the paths, as a directory iterator promises no order.
    const std::set<fs::path> files(fs::recursive_directory_iterator(drawings), {});

    std::vector<Job> jobs;
    for (const auto& file : files) {
        if (file.extension() != ".svg") continue;
        // The job holds copies of its folders, file and additions, so it can run after this
        // function has returned.
        jobs.push_back({"images/" + file.lexically_relative(drawings).generic_string(),
                        [=] { bakeBoard(folders, file, additions); }});
    }
    return jobs;
}

}  // namespace crag::bake
