#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "platform/base/Error.hpp"
#include "platform/base/Geometry.hpp"

namespace crag {

/// One line of a play script, read word by word. Each reader throws an Error when its word is missing or wrong.
class Words {
public:
    explicit Words(const std::string& line) : in_(line.substr(0, line.find('#'))) {}

    bool atEnd() { return (in_ >> std::ws).eof(); }

    std::string word();
    float number();
    int whole(int lowest, int highest);
    Vec2 point() { return {number(), number()}; }

    /// The rest of the line, without the quotes that may stand round it.
    std::string rest();

    template <class Value>
    Value oneOf(std::initializer_list<std::pair<std::string_view, Value>> choices) {
        const std::string name = word();
        std::string known;
        for (const auto& [choice, value] : choices) {
            if (choice == name) return value;
            known += " " + std::string(choice);
        }
        throw Error("\"" + name + "\" is none of:" + known);
    }

private:
    std::istringstream in_;
};

}  // namespace crag
