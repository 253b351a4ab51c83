/*
 * Cuts the text of a level into grid rows and statements, each with the number of its line, so
 * that a later failure can point there. parse() tells the two apart by the first character; a
 * statement is then split into a keyword, bare arguments and settings, all kept as text. Numbers
 * are read only when a caller asks for them. The take methods remove what they find, so that what
 * remains can be checked as unexpected.
 */
#include "levelsource/Statement.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/core.h>

namespace crag::levelsource {
namespace {

// With \r among the blanks, lines that end in \r\n read the same as lines that end in \n.
constexpr auto blanks = " \t\r";

/// Reads up to a blank, or to the "=" of a setting. Quotes keep a text together, in which \n breaks the line.
std::string readWord(int line, std::string_view& rest) {
    if (!rest.starts_with('"')) {
        std::string word(rest.substr(0, rest.find_first_of(" \t\r=")));
        rest.remove_prefix(word.size());
        return word;
    }
    const auto end = rest.find('"', 1);
    if (end == rest.npos) throw Fault(line, "a quote is not closed");
    const auto quoted = rest.substr(1, end - 1);
    std::string text;
    for (std::size_t at = 0; at < quoted.size(); ++at) {
        const bool lineBreak = quoted.substr(at).starts_with("\\n");
        text += lineBreak ? '\n' : quoted[at];
        if (lineBreak) ++at;
    }
    rest.remove_prefix(end + 1);
    return text;
}

/// Returns whether anything but a comment follows.
bool skipBlanks(std::string_view& rest) {
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(blanks)));
    return !rest.empty() && !rest.starts_with('#');
}

Statement readStatement(int line, std::string_view rest) {
    Statement statement{.line = line, .keyword = readWord(line, rest)};
    while (skipBlanks(rest)) {
        const std::string word = readWord(line, rest);
        // Only an = right after the word makes a setting. In `rotation = 90` a blank ends the
        // word, so it becomes an argument.
        if (!rest.starts_with('=')) {
            statement.arguments.push_back(word);
            continue;
        }
        rest.remove_prefix(1);
        if (!statement.settings.emplace(word, readWord(line, rest)).second) statement.fail(word + " is set twice");
    }
    return statement;
}

GridRow readRow(int line, std::string_view text) {
    const auto end = text.find('|', 1);
    // An end of 1 means two bars side by side, a row without cells. What follows the second bar is
    // not read.
    if (end == text.npos || end == 1) throw Fault(line, "a row of the grid is its cells between two |");
    GridRow row{line, std::string(text.substr(1, end - 1))};
    std::ranges::replace(row.cells, ' ', '.');
    return row;
}

}  // namespace

void Statement::expect(std::size_t count, std::string_view form) const {
    if (arguments.size() != count) fail(fmt::format("expected: {} {}", keyword, form));
}

double Statement::number(const std::string& text) const {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so 12px would pass as 12 without
    // the test of `stop`. It also accepts inf and nan, which isfinite turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) fail(fmt::format("\"{}\" is no number", text));
    return value;
}

int Statement::wholeNumber(const std::string& text, int least, int most) const {
    const double value = number(text);
    // The range is tested before the cast, which is undefined for a value that an int cannot hold.
    // 3.0 passes as 3.
    if (value != std::floor(value) || value < least || value > most) {
        fail(fmt::format("{} is no whole number from {} to {}", text, least, most));
    }
    return static_cast<int>(value);
}

// Erases each copy of the word. Call it before expect(), which counts what is left.
bool Statement::takeWord(std::string_view word) {
    return std::erase(arguments, word) > 0;
}

// A setting that is there but is no number fails, so an empty result means that it was not set.
std::optional<double> Statement::takeNumber(const std::string& key) {
    const auto setting = settings.extract(key);
    return setting ? std::optional(number(setting.mapped())) : std::nullopt;
}

Source parse(std::string_view text) {
    Source source;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::string_view rest = line;
        if (!skipBlanks(rest)) continue;
        if (rest.starts_with('|')) {
            source.rows.push_back(readRow(number, rest));
        } else {
            source.statements.push_back(readStatement(number, rest));
        }
    }
    return source;
}

}  // namespace crag::levelsource
