/*
 * Finds a category by its name, ignoring case, and turns the name's place in the list into the
 * enum value.
 */
#include "core/Collision.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace crag {

std::optional<Category> categoryNamed(std::string_view name) {
    constexpr std::array<std::string_view, 14> names{"player",    "platform",     "foot",   "sensor",      "dirt",
                                                     "deadzone",  "coin",         "flag",   "rock",        "ignore",
                                                     "explosion", "ignorePlayer", "bullet", "bulletRadius"};
    // Takes an unsigned char because std::tolower is undefined for negative values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const auto found = std::ranges::find_if(
        names, [&](std::string_view known) { return std::ranges::equal(known, name, {}, lower, lower); });
    if (found == names.end()) return std::nullopt;
    // The names must stand in the order of `Category`: "FOOT" matches place 2, which is `foot`.
    return static_cast<Category>(found - names.begin());
}

}  // namespace crag
