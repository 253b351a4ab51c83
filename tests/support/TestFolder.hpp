/*
 * Writes, reads and lists files by their bare names, which are resolved against the temporary
 * folder's path.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/system/TemporaryFolder.hpp"

namespace crag {

/// A temporary folder whose files a test writes and reads.
class TestFolder : public TemporaryFolder {
public:
    void write(std::string_view name, std::string_view bytes) const { std::ofstream{path() / name} << bytes; }

    // A file that is missing reads as an empty string, just like an empty one.
    std::string read(std::string_view name) const {
        return (std::ostringstream{} << std::ifstream{path() / name}.rdbuf()).str();
    }

    std::set<std::string> names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator{path()}) names.insert(entry.path().filename());
        return names;
    }
};

}  // namespace crag
