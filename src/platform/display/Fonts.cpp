/*
 * Loads typefaces by name and lays text out with them, falling back on the first one added.
 */
#include "platform/display/Fonts.hpp"

#include "platform/base/Error.hpp"
#include "platform/render/TextLayout.hpp"
#include "platform/render/Typeface.hpp"

namespace crag {

// Defined here, where `Typeface` is complete, as the `unique_ptr`s need for deletion.
Fonts::Fonts() = default;

Fonts::~Fonts() = default;

void Fonts::add(std::string_view name, const std::filesystem::path& file) {
    // A name already in use keeps its first typeface.
    const auto added = typefaces_.emplace(name, std::make_unique<Typeface>(file)).first;
    if (!fallback_) fallback_ = added->second.get();
}

Vec2 Fonts::measure(std::string_view text, const TextStyle& style) {
    return layOut(text, style).size;
}

TextLayout Fonts::layOut(std::string_view text, const TextStyle& style) const {
    if (!fallback_) throw Error("Cannot show text before a font is loaded");
    // An unknown font name is no error; the fallback serves instead.
    const auto named = typefaces_.find(style.font);
    return layOutText(text, style, named != typefaces_.end() ? *named->second : *fallback_, *fallback_);
}

}  // namespace crag
