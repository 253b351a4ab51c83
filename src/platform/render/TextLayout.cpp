/*
 * Turns UTF-8 text into glyphs with pen positions. The text is decoded, cut at newlines into
 * paragraphs, and each paragraph into lines that collect in the Typesetter. Lines are aligned and
 * stacked only once the widths of all of them are known. Glyphs point to the typefaces passed in,
 * so those must outlive the layout.
 */
#include "platform/render/TextLayout.hpp"

#include <bit>

#include "platform/render/Typeface.hpp"

namespace crag {
namespace {

constexpr char32_t replacement = U'\uFFFD';

// The leading one bits of the first byte give the length of a sequence, 0 for ASCII. C3 A9 has
// length 2, and 3 << 6 | 0x29 is U+00E9.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so that E2 82 41 gives one
        // replacement and then an A.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        characters += length == 0 || (length > 1 && length <= 4 && read == length) ? character : replacement;
    }
    return characters;
}

class Typesetter {
public:
    struct Line {
        std::vector<TextLayout::Glyph> glyphs;
        float width = 0;
    };

    Typesetter(const TextStyle& style, const Typeface& typeface, const Typeface& fallback)
        : style_(style), typeface_(typeface), fallback_(fallback) {}

    // Runs at least once, so that an empty paragraph still takes up a line. Spaces at a break are
    // dropped, but the paragraph's last line keeps those at its end.
    void addParagraph(std::u32string_view rest) {
        do {
            const std::size_t end = lineEnd(rest);
            const std::u32string_view line = rest.substr(0, end);
            lines.push_back(set(end < rest.size() ? line.substr(0, line.find_last_not_of(U' ') + 1) : line));
            rest.remove_prefix(std::min(rest.find_first_not_of(U' ', end), rest.size()));
        } while (!rest.empty());
    }

    std::vector<Line> lines;

private:
    const Typeface& typefaceFor(char32_t character) const { return typeface_.has(character) ? typeface_ : fallback_; }

    /// How far the character at `index` takes the pen.
    float step(std::u32string_view text, std::size_t index) const {
        const Typeface& typeface = typefaceFor(text[index]);
        const float kerning = index + 1 < text.size() ? typeface.kerning(text[index], text[index + 1]) : 0;
        return (typeface.advance(text[index]) + kerning) * style_.size;
    }

    std::size_t lineEnd(std::u32string_view text) const {
        if (style_.wrapWidth <= 0) return text.size();
        float width = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            width += step(text, i);
            // The first character is taken however wide it is, or addParagraph would never reach
            // the end.
            if (width <= style_.wrapWidth || i == 0) continue;
            const std::size_t space = text.rfind(U' ', i);
            // With a wrapWidth of 10 and steps of 4, "ab cd" passes the limit at index 2, the
            // space, and breaks there. A space at index 0 does not count, as it would leave the
            // line empty.
            return space != text.npos && space > 0 ? space : i;
        }
        return text.size();
    }

    Line set(std::u32string_view text) const {
        Line line;
        for (std::size_t i = 0; i < text.size(); ++i) {
            line.glyphs.push_back({&typefaceFor(text[i]), text[i], {line.width, 0}});
            line.width += step(text, i);
        }
        return line;
    }

    const TextStyle& style_;
    const Typeface& typeface_;
    const Typeface& fallback_;
};

float shareOfSlack(Align align) {
    return align == Align::left ? 0 : align == Align::center ? 0.5f : 1;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, const Typeface& typeface,
                      const Typeface& fallback) {
    Typesetter setter(style, typeface, fallback);
    // The added newline closes the last paragraph, so that each find below succeeds and empty text
    // still gives one line.
    const std::u32string characters = decodeUtf8(text) + U'\n';
    for (std::u32string_view rest = characters; !rest.empty(); rest.remove_prefix(rest.find(U'\n') + 1)) {
        setter.addParagraph(rest.substr(0, rest.find(U'\n')));
    }

    TextLayout layout{.size = {style.wrapWidth, 0}};
    for (const auto& line : setter.lines) layout.size.x = std::max(layout.size.x, line.width);
    for (const auto& line : setter.lines) {
        const Vec2 start{(layout.size.x - line.width) * shareOfSlack(style.align),
                         layout.size.y + typeface.ascent() * style.size};
        for (const auto& glyph : line.glyphs)
            layout.glyphs.push_back({glyph.typeface, glyph.character, start + glyph.pen});
        layout.size.y += typeface.lineHeight() * style.size;
    }
    return layout;
}

}  // namespace crag
