// The two ways in which the screens write.
#pragma once

#include <string>

#include "core/FontNames.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Text.hpp"

namespace crag {

inline Ref<Text> addLabel(Group& parent, const Pose& pose, std::string text, float size) {
    return parent.add<Text>(pose, std::move(text), TextStyle{font::timeBurner, size});
}

/// In the seven-segment figures of a stopwatch.
inline Ref<Text> addDigits(Group& parent, const Pose& pose, std::string text, float size) {
    return parent.add<Text>(pose, std::move(text), TextStyle{font::digital, size});
}

}  // namespace crag
