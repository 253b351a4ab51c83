/*
 * Reads single fields out of a map's JSON and throws an Error for one that is missing, of the
 * wrong type or out of range. The typed readers take the value through `field`, test its type, and
 * hand numbers to `checkRange`. `properties` turns either layout into texts, which the second
 * `number` converts on demand.
 */
#include "content/MapFields.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/base/Error.hpp"

namespace crag::mapFields {
namespace {

using nlohmann::json;

// The test has to come first, as nlohmann's operator[] on a const json must not be given an absent
// key. The result refers into `record` and lives no longer than it.
const json& field(const json& record, const char* key) {
    if (!record.contains(key)) throw Error(fmt::format("\"{}\" is missing", key));
    return record[key];
}

void checkRange(std::string_view key, double value, double least, double most) {
    if (value < least || value > most) {
        throw Error(fmt::format("\"{}\" is {}, but must be from {} to {}", key, value, least, most));
    }
}

// Numbers and booleans take their JSON spelling, so true becomes "true", which is what
// `Properties::isTrue` compares with. A string skips dump(), which would add quotes.
std::string asText(const std::string& key, const json& value) {
    if (value.is_structured() || value.is_null()) throw Error(fmt::format("the property {:?} is no text", key));
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

const json& list(const json& record, const char* key) {
    const json& value = field(record, key);
    if (!value.is_array()) throw Error(fmt::format("\"{}\" is no list", key));
    return value;
}

float number(const json& record, const char* key, float least, float most) {
    const json& value = field(record, key);
    if (!value.is_number()) throw Error(fmt::format("\"{}\" is no number", key));
    checkRange(key, value, least, most);
    return value;
}

std::uint32_t wholeNumber(const json& record, const char* key, std::uint32_t least, std::uint32_t most) {
    const json& value = field(record, key);
    if (!value.is_number_integer()) throw Error(fmt::format("\"{}\" is no whole number", key));
    checkRange(key, value, least, most);
    return value;
}

std::uint32_t gid(const json& value) {
    // Compared in 64 bits before narrowing, since 4294967296 would otherwise turn into 0.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > UINT32_MAX) throw Error("it is no tile number");
    return value;
}

Properties properties(const json& record) {
    if (!record.contains("properties")) return {};
    const json& all = record["properties"];
    Properties::Values values;
    if (all.is_object()) {
        for (const auto& [key, value] : all.items()) values[key] = asText(key, value);
    } else {
        for (const json& entry : list(record, "properties")) {
            const std::string key = asText("name", field(entry, "name"));
            // When a name occurs twice, the later entry wins.
            values[key] = asText(key, field(entry, "value"));
        }
    }
    return Properties(std::move(values));
}

std::optional<float> number(const Properties& properties, std::string_view key, float least, float most) {
    // `Properties::number` gives nothing for a missing key and for a malformed text alike, so
    // absence is settled here first.
    if (!properties.has(key)) return std::nullopt;
    const auto value = properties.number(key);
    if (!value) throw Error(fmt::format("\"{}\" is {:?}, which is no number", key, *properties.text(key)));
    checkRange(key, *value, least, most);
    return value;
}

// Nested calls put the outer place first, as in "a: b: message". Exceptions of other types pass
// through unchanged.
void within(const std::string& place, const std::function<void()>& read) {
    try {
        read();
    } catch (const Error& fault) {
        std::string line = fmt::format("{}: {}", place, fault.what());
        std::ranges::replace(line, '\n', ' ');  // Names from the map may hold anything.
        throw Error(line);
    }
}

}  // namespace crag::mapFields
