#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace crag {

/// The properties of a tile or an object of a map. All are texts, and are converted where they are used.
class Properties {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    Properties() = default;
    explicit Properties(Values values) : values_(std::move(values)) {}

    bool has(std::string_view key) const { return values_.contains(key); }
    bool isTrue(std::string_view key) const { return text(key) == "true"; }

    std::optional<std::string> text(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback) const;

    /// A text that is no finite number counts as missing.
    std::optional<float> number(std::string_view key) const;
    float number(std::string_view key, float fallback) const { return number(key).value_or(fallback); }

    const Values& all() const { return values_; }
    bool operator==(const Properties&) const = default;

private:
    Values values_;
};

}  // namespace crag
