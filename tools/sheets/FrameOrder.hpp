// The order of names that gives the frames of a sheet their numbers.
#pragma once

#include <string_view>

namespace crag::sheets {

/// Ignores letter case and compares runs of digits by their value: "ramp66" comes before "Ramp100".
struct FrameOrder {
    bool operator()(std::string_view left, std::string_view right) const;
};

}  // namespace crag::sheets
