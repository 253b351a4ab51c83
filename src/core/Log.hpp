#pragma once

#include <concepts>
#include <initializer_list>
#include <iosfwd>
#include <source_location>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace crag {

class System;

/// Debugging output. It goes to standard error, and nowhere unless the system is interactive.
class Log {
public:
    /// One value of a line, and the place that gave it.
    struct Value {
        using Place = std::source_location;

        template <std::convertible_to<std::string_view> Text>
        Value(const Text& words, Place at = Place::current()) : text(words), place(at) {}

        template <std::same_as<bool> Flag>
        Value(Flag flag, Place at = Place::current()) : text(flag ? "true" : "false"), place(at) {}

        Value(double number, Place at = Place::current());

        std::string text;
        Place place;
    };

    explicit Log(const System& system);

    void redirect(std::ostream& out) { out_ = &out; }

    /// From now on each line begins with the time and its caller.
    void initialisePrint();

    void print(std::source_location place = std::source_location::current()) { printLine({Value{"nil", place}}); }
    void print(const Value& first, const auto&... rest) { printLine({first, Value(rest)...}); }

    /// As an indented tree.
    void printTable(const nlohmann::json& table, std::source_location place = std::source_location::current());

private:
    void printLine(std::initializer_list<Value> values);
    void printEntries(const nlohmann::json& table, const std::string& indent);
    void printPlain(std::string_view line);

    const System& system_;
    std::ostream* out_;
    bool namesCallers_ = false;
};

}  // namespace crag
