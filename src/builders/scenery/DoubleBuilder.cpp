// Builds several kinds of tile on one spot: those that its tile names under "layer1", "layer2" and so on.
#include <fmt/core.h>

#include "builders/Builders.hpp"
#include "platform/base/Error.hpp"

namespace crag {

void builders::doubleBuilder(Level& level, const Placement& record) {
    constexpr std::string_view prefix = "layer";
    std::map<std::string, std::string> parts;
    for (const auto& [key, type] : level.tile(record.type).properties.all()) {
        if (key.starts_with(prefix)) parts[key.substr(prefix.size(), 1)] = type;
    }

    for (const auto& [digit, type] : parts) {
        const std::string category = level.tile(type).category();
        if (category == "doubleBuilder") {
            throw Error(
                fmt::format("the map {} is invalid: the composite {} holds another", level.map.name, record.type));
        }
        level.build({.category = category, .type = type, .position = record.position, .layer = "staticFront"});
    }
}

}  // namespace crag
