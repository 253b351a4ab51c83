#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Text.hpp"

namespace crag {

class Typeface;

/// Font files by name.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// A character that a font lacks is taken from the first one added. Throws an Error that names a damaged file.
    void add(std::string_view name, const std::filesystem::path& file);

    Vec2 measure(std::string_view text, const TextStyle& style);
    TextLayout layOut(std::string_view text, const TextStyle& style) const;

private:
    std::map<std::string, std::unique_ptr<Typeface>, std::less<>> typefaces_;
    const Typeface* fallback_ = nullptr;
};

}  // namespace crag
