#pragma once

#include <iosfwd>

namespace crag {

class Playtest;

/// Runs a play script, as README.md in this folder describes it. `state` prints to `out`. A line that does not hold
/// throws an Error that begins with its number.
void runScript(Playtest& playtest, std::istream& script, std::ostream& out);

}  // namespace crag
