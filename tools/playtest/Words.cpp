/*
 * Every reader here draws on word(), directly or through number(), so a line that runs out fails
 * with the same Error in all of them.
 */
#include "playtest/Words.hpp"

#include <charconv>

#include <fmt/core.h>

namespace crag {

std::string Words::word() {
    std::string word;
    if (!(in_ >> word)) throw Error("the line ends too soon");
    return word;
}

float Words::number() {
    const std::string digits = word();
    const char* end = digits.data() + digits.size();
    float value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // from_chars stops early on "12x", leaving stop short of end; it does accept "inf" and "nan",
    // which isfinite turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) throw Error("\"" + digits + "\" is no number");
    return value;
}

int Words::whole(int lowest, int highest) {
    const double value = number();
    if (value != std::floor(value) || value < lowest || value > highest) {
        throw Error(fmt::format("{} is no whole number from {} to {}", value, lowest, highest));
    }
    return static_cast<int>(value);
}

std::string Words::rest() {
    std::string text = word();
    std::string more;
    std::getline(in_, more);
    // If only blanks follow, find_last_not_of gives npos, and npos + 1 wraps to 0, so nothing is
    // added.
    text += more.substr(0, more.find_last_not_of(" \t\r") + 1);
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace crag
