#pragma once

#include <string_view>
#include <vector>

#include "platform/display/Text.hpp"

namespace crag {

class Typeface;

/// Where the characters of a text stand, from the top-left corner of its box.
struct TextLayout {
    struct Glyph {
        const Typeface* typeface;
        char32_t character;
        Vec2 pen;
    };

    std::vector<Glyph> glyphs;
    Vec2 size;
};

/// Breaks lines between words, and inside a word only when it is wider than a line. Wrapped text is as wide as its
/// `wrapWidth`. Bytes that are not UTF-8 show as replacement characters.
TextLayout layOutText(std::string_view text, const TextStyle& style, const Typeface& typeface,
                      const Typeface& fallback);

}  // namespace crag
