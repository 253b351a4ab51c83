/*
 * Looks up texts by key and converts them to numbers on request; a missing key becomes an empty
 * text, which fails to parse like a malformed one.
 */
#include "content/Properties.hpp"

#include <charconv>
#include <cmath>

namespace crag {

std::optional<std::string> Properties::text(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::string Properties::text(std::string_view key, std::string_view fallback) const {
    return text(key).value_or(std::string(fallback));
}

std::optional<float> Properties::number(std::string_view key) const {
    const std::string digits = text(key, "");
    const char* end = digits.data() + digits.size();
    float value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // "12px" parses as 12 but stops early, and "inf" parses whole, so each needs its own test.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace crag
