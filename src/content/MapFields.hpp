// The fields of a map's JSON, each checked as it is read. What is amiss is thrown as an Error.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "content/Properties.hpp"

namespace crag::mapFields {

/// No length or coordinate of a sane map comes near this, in content units.
constexpr float longest = 50'000;

const nlohmann::json& list(const nlohmann::json& record, const char* key);
float number(const nlohmann::json& record, const char* key, float least, float most);
std::uint32_t wholeNumber(const nlohmann::json& record, const char* key, std::uint32_t least, std::uint32_t most);

/// A tile's number with its flip flags.
std::uint32_t gid(const nlohmann::json& value);

/// Takes a keyed record, or the list of names and values that Tiled saves. Both may be missing.
Properties properties(const nlohmann::json& record);

/// The property as a number; nothing only when it is missing.
std::optional<float> number(const Properties& properties, std::string_view key, float least, float most);

/// Says in any Error from `read` where in the map it arose.
void within(const std::string& place, const std::function<void()>& read);

}  // namespace crag::mapFields
