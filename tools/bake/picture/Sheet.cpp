/*
 * Turns named frames into one sheet picture and a JSON description of it. The frames are trimmed
 * if asked, and those that then look alike are merged into one piece. The pieces are packed and
 * pasted, while the entries, one for each name, become the records. Entries, pieces and places are
 * tied together by the piece's index, so the pieces must keep their order from gathering to
 * describing.
 */
#include "bake/picture/Sheet.hpp"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "bake/picture/Output.hpp"
#include "bake/picture/Packing.hpp"

namespace crag::bake {
namespace {

using Json = nlohmann::ordered_json;

// Counted in pixels of the largest image saved, so a sheet with twins has 1024 base pixels to a
// side.
constexpr int longestSide = 2048;
/// Edge pixels are repeated this far, so that filtering never reaches a neighbour.
constexpr int extrusion = 2;

// Position and size are kept for each frame and not for each piece, since two frames may show the
// same piece at different spots.
struct Entry {
    std::string name;
    Size whole;
    Area kept;          ///< Inside the whole frame.
    std::size_t piece;  ///< Frames that look alike share one.
};

struct Contents {
    std::vector<Entry> entries;
    std::vector<Artwork> pieces;
};

/// In base pixels, with one clear pixel left all round so that a soft edge fades out and is not extruded.
Area visibleArea(const Artwork& frame) {
    const Size size = frame.base.size();
    // Starts inside out, so that left stays beyond right if no visible pixel is found.
    int left = size.width, top = size.height, right = 0, bottom = 0;
    const auto scan = [&](const Image& image, int scale) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.at(x, y).alpha == 0) continue;
                // A pixel at x = 10 keeps columns 9 to 11, as right is exclusive. In the twin, x =
                // 21 halves to the same 10.
                left = std::min(left, std::max(x / scale - 1, 0));
                top = std::min(top, std::max(y / scale - 1, 0));
                right = std::max(right, std::min(x / scale + 2, size.width));
                bottom = std::max(bottom, std::min(y / scale + 2, size.height));
            }
        }
    };
    scan(frame.base, 1);
    // The finer twin can show a faint edge where the base is already clear.
    if (frame.twin) scan(*frame.twin, twinScale);
    // A blank frame becomes one clear pixel, because cut refuses an empty area.
    return left < right ? Area{left, top, right - left, bottom - top} : Area{0, 0, 1, 1};
}

Contents gather(const Frames& frames, Margins margins) {
    Contents contents;
    for (const auto& [name, frame] : frames) {
        const Size whole = frame.base.size();
        const Area kept = margins == Margins::trimmed ? visibleArea(frame) : Area{0, 0, whole.width, whole.height};
        auto piece = frame.cut(kept);
        // The comparison covers every pixel, the twin's too, so frames that differ only in the
        // twin remain separate. An index equal to the count means that the piece is new.
        const std::size_t index = std::ranges::find(contents.pieces, piece) - contents.pieces.begin();
        if (index == contents.pieces.size()) contents.pieces.push_back(std::move(piece));
        contents.entries.push_back({name, whole, kept, index});
    }
    return contents;
}

Artwork assemble(const std::vector<Artwork>& pieces, const Packing& packing, bool twinned) {
    Artwork sheet{Image(packing.size)};
    if (twinned) sheet.twin.emplace(packing.size * twinScale);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Area place = packing.places[index];
        sheet.base.paste(pieces[index].base, place.x, place.y, extrusion);
        if (twinned) {
            sheet.twin->paste(pieces[index].twin.value(), place.x * twinScale, place.y * twinScale,
                              extrusion * twinScale);
        }
    }
    return sheet;
}

Json record(const Entry& entry, Area place) {
    Json frame{{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}};
    // Equal sizes mean that nothing was trimmed. A 40 x 30 frame cut down to 12 x 10 at (5, 8)
    // records 5, 8, 40 and 30.
    if (place.size() != entry.whole) {
        frame["sourceX"] = entry.kept.x;
        frame["sourceY"] = entry.kept.y;
        frame["sourceWidth"] = entry.whole.width;
        frame["sourceHeight"] = entry.whole.height;
    }
    return frame;
}

Json describe(const std::vector<Entry>& entries, const Packing& packing) {
    Json frames;
    Json frameIndex;
    for (const Entry& entry : entries) {
        frames.push_back(record(entry, packing.places[entry.piece]));
        // Read after the push, so the numbers start at 1.
        frameIndex[entry.name] = frames.size();
    }
    const Json sheet{
        {"sheetContentWidth", packing.size.width}, {"sheetContentHeight", packing.size.height}, {"frames", frames}};
    return {{"sheet", sheet}, {"frameIndex", frameIndex}};
}

}  // namespace

void saveSheet(const Folders& folders, const std::string& name, const Frames& frames, Margins margins) {
    if (frames.empty()) throw std::runtime_error("the sheet " + name + " has no frames");
    const auto [entries, pieces] = gather(frames, margins);
    // The first piece speaks for all. If a later one then lacks its twin, value() in assemble
    // throws.
    const bool twinned = pieces.front().twin.has_value();

    std::vector<Size> sizes;
    for (const Artwork& piece : pieces) sizes.push_back(piece.base.size());
    // The margin equals the extrusion, so repeated edges neither overlap nor leave the sheet.
    const Packing packing = pack(sizes, extrusion, twinned ? longestSide / twinScale : longestSide);

    savePicture(folders, name, assemble(pieces, packing, twinned));
    // Only the last part of the name survives, so it must differ between sheets.
    const auto description = std::filesystem::path(name + ".json").filename();
    saveJson(folders.resources / "scripts/imageScripts" / description, describe(entries, packing));
}

}  // namespace crag::bake
