// A level source, cut into the rows of its grid and its other lines.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "levelsource/Kind.hpp"

namespace crag::levelsource {

struct Fault : std::runtime_error {
    Fault(int line, const std::string& text) : std::runtime_error(text), line(line) {}
    int line;
};

/// A line such as `cannon 1200 600 rotation=270`.
struct Statement {
    int line = 0;
    std::string keyword;
    std::vector<std::string> arguments;
    Properties settings;

    [[noreturn]] void fail(const std::string& text) const { throw Fault(line, text); }

    /// Fails with the line's proper `form` unless it has that many arguments.
    void expect(std::size_t count, std::string_view form) const;

    double number(const std::string& text) const;
    int wholeNumber(const std::string& text, int least, int most) const;

    /// Removes a bare word such as `mirror`, and says whether it was there.
    bool takeWord(std::string_view word);

    /// Removes a setting and returns it.
    std::optional<double> takeNumber(const std::string& key);
};

struct GridRow {
    int line = 0;
    std::string cells;
};

struct Source {
    std::vector<GridRow> rows;
    std::vector<Statement> statements;
};

Source parse(std::string_view text);

}  // namespace crag::levelsource
