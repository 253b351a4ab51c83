/*
 * Turns values and JSON trees into lines of text for one output stream, with the time and the
 * calling place in front once that is switched on. A source location travels with a value from the
 * call site, and its path is compared with this file's own to tell project code from the rest.
 * Output ends in printPlain, which drops the line when no stream is set.
 */
#include "core/Log.hpp"

#include <iostream>
#include <optional>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "platform/system/System.hpp"

namespace crag {
namespace {

constexpr std::size_t prefixBytes = 65;

/// With its closing separator.
std::string_view projectFolder() {
    const std::string_view thisFile = std::source_location::current().file_name();
    // Cuts the path at the last "src/core/", so "/work/src/core/Log.cpp" gives "/work/". This file
    // must stay in that folder for the cut to be found.
    return thisFile.substr(0, thisFile.rfind("src/core/"));
}

std::optional<std::string> fileInProject(const std::source_location& place) {
    const std::string_view file = place.file_name();
    if (!file.starts_with(projectFolder())) return std::nullopt;
    return fmt::format("/{}", file.substr(projectFolder().size()));
}

/// Without the result, the scope and the parameters that the compiler gives.
std::string_view functionName(const std::source_location& place) {
    std::string_view name = place.function_name();
    // For "void crag::Sound::destroy()" this leaves "void crag::Sound::destroy", and the next step
    // leaves "destroy". Without a space or colon, npos + 1 wraps to 0 and nothing is removed.
    name = name.substr(0, name.find('('));
    name.remove_prefix(name.find_last_of(" :") + 1);
    return name.empty() ? "nil" : name;
}

std::string caller(const std::source_location& place) {
    return fmt::format("{}:{}():{}", fileInProject(place).value_or("Not sure where it was called from -> "),
                       functionName(place), place.line());
}

std::string join(std::initializer_list<Log::Value> values) {
    std::string line;
    // The gap depends on the text so far, not on the position: "a" and "b" are joined by four
    // spaces, but an empty first value leaves no gap before the second.
    for (const Log::Value& value : values) line += (line.empty() ? "" : "    ") + value.text;
    return line;
}

std::string identity(const nlohmann::json& table) {
    return fmt::format("table: {}", fmt::ptr(&table));
}

std::string plainText(const nlohmann::json& value) {
    // Strings bypass dump, which would put them in quotes and escape their characters.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

// Fourteen significant digits hide binary rounding: 3.0 becomes "3", and 0.1 + 0.2 becomes "0.3".
Log::Value::Value(double number, Place at) : text(fmt::format("{:.14g}", number)), place(at) {}

Log::Log(const System& system) : system_(system), out_(system.isInteractive() ? &std::cerr : nullptr) {}

void Log::initialisePrint() {
    printPlain(fmt::format("Project Location: \t°°\t{}\t°°", projectFolder()));
    namesCallers_ = true;
}

void Log::printLine(std::initializer_list<Value> values) {
    if (!out_) return;
    std::string prefix;
    if (namesCallers_) {
        const std::tm time = fmt::localtime(std::time_t{system_.wallClock().count()});
        // Only the first value's place names the caller, so the list must not be empty; both forms
        // of print pass at least one value.
        prefix = fmt::format("° {:%H:%M:%S} °{}:", time, caller(values.begin()->place));
        // Pads short prefixes so that the values line up, and never cuts a longer one. The width
        // counts bytes, and a degree sign takes two in UTF-8.
        prefix.resize(std::max(prefix.size(), prefixBytes), ' ');
        prefix += '\t';
    }
    printPlain(prefix + join(values));
}

void Log::printTable(const nlohmann::json& table, std::source_location place) {
    if (!fileInProject(place)) return;
    printPlain("------------- TABLE -------------");
    printPlain(fmt::format("°{} -> ", caller(place)));
    if (table.is_structured()) {
        printPlain(fmt::format("   {} {{", identity(table)));
        printEntries(table, "     ");
        printPlain("   }");
    } else {
        // Handing on the place keeps the caller of printTable as the one named, instead of this
        // line.
        print(Value{" " + plainText(table), place});
    }
}

void Log::printEntries(const nlohmann::json& table, const std::string& indent) {
    int number = 0;
    for (const auto& [name, value] : table.items()) {
        // Array entries are numbered from 1, although items() names them from "0".
        const std::string key = table.is_array() ? std::to_string(++number) : name;
        const std::string head = fmt::format("{}[{}] => ", indent, key);
        if (value.is_structured()) {
            // Nested entries move right by the key's length plus one: under the key "ab", three
            // more spaces.
            const std::string inner = indent + std::string(key.size() + 1, ' ');
            printPlain(head + identity(table) + " {");
            printEntries(value, inner);
            printPlain(inner + "}");
        } else {
            printPlain(head + (value.is_string() ? '"' + plainText(value) + '"' : plainText(value)));
        }
    }
}

void Log::printPlain(std::string_view line) {
    if (out_) *out_ << fmt::format("{}\n", line);
}

}  // namespace crag
