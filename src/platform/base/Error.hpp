#pragma once

#include <stdexcept>

namespace crag {

/// A fault outside the program, such as a damaged resource. Its text is one line that names the cause to the player.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace crag
