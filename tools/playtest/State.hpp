// What a play script can see of the game, field by field.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace crag {

class Playtest;

nlohmann::ordered_json stateOf(Playtest& playtest);

/// A part of a field is named with a dot: "live.nodes". Throws an Error for a name that there is not.
nlohmann::ordered_json fieldOf(Playtest& playtest, std::string_view name);

}  // namespace crag
