/*
 * Derives variants of a kind as copies, leaving the original untouched, and names the picture that
 * stands for it in the editor.
 */
#include "levelsource/Kind.hpp"

#include <fmt/core.h>

namespace crag::levelsource {

Kind Kind::with(const Properties& changes) const {
    Kind variant = *this;
    for (const auto& [key, value] : changes) variant.properties[key] = value;
    return variant;
}

Kind Kind::without(const std::vector<std::string>& keys) const {
    Kind variant = *this;
    for (const auto& key : keys) variant.properties.erase(key);
    return variant;
}

std::string Kind::previewFile() const {
    if (preview.whole) return fmt::format("images/{}.png", preview.image);
    // Keeps what follows the slash, or the whole name if there is none. The feather, frame
    // "feather" of "special/special" at 80 x 40, gives
    // "LevelData/editor/special-feather-80x40.png".
    const std::string sheet = preview.image.substr(preview.image.find('/') + 1);
    const std::string frame = preview.frame.empty() ? "first" : preview.frame;
    return fmt::format("LevelData/editor/{}-{}-{}x{}.png", sheet, frame, size.width, size.height);
}

Kind sheetTile(const std::string& sheet, const std::string& frame, Size size) {
    return {frame,
            size,
            {{"category", "genericBuilder"}, {"fileName", sheet}, {"frameIndex", frame}},
            {sheet + "/" + sheet, frame}};
}

}  // namespace crag::levelsource
