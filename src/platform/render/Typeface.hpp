#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/Bitmap.hpp"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace crag {

/// One font file. Its measures are fractions of the type size, and unhinted: text is laid out alike on every screen.
class Typeface {
public:
    /// Throws an Error that names a missing or damaged file.
    explicit Typeface(const std::filesystem::path& file);

    bool has(char32_t character) const;
    float advance(char32_t character) const;
    float kerning(char32_t left, char32_t right) const;
    float ascent() const;
    float lineHeight() const;

    /// Adds the character in premultiplied white. `pen`, on the baseline, and `size` are in pixels and need not be
    /// whole.
    void print(char32_t character, Vec2 pen, float size, Bitmap& page) const;

private:
    float inEms(long fontUnits) const;

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    FT_FaceRec_* face_ = nullptr;  ///< Belongs to the library.
};

}  // namespace crag
