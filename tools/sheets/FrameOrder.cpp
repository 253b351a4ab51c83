#include "sheets/FrameOrder.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace crag::sheets {
namespace {

bool isDigit(unsigned char character) {
    return std::isdigit(character) != 0;
}

/// Takes the leading run of digits, or of anything else, off `name`, and gives it in small letters.
std::string takeRun(std::string_view& name) {
    const bool digits = isDigit(name.front());
    std::string run;
    for (; !name.empty() && isDigit(name.front()) == digits; name.remove_prefix(1)) {
        run += static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    }
    return run;
}

}  // namespace

bool FrameOrder::operator()(std::string_view left, std::string_view right) const {
    while (!left.empty() && !right.empty()) {
        const auto ours = takeRun(left);
        const auto theirs = takeRun(right);
        const bool numbers = isDigit(ours.front()) && isDigit(theirs.front());
        const auto order = numbers ? std::stoull(ours) <=> std::stoull(theirs) : ours <=> theirs;
        if (order != 0) return order < 0;
    }
    return !right.empty();
}

}  // namespace crag::sheets
