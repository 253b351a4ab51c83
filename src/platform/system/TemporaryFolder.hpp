/*
 * Makes a uniquely named folder under the system's temporary one and ties its life to an object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/Error.hpp"

namespace crag {

/// A fresh folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "crag-runner-XXXXXX";
        // mkdtemp writes the final name over the six X's, so the string must be writable and is
        // read afterwards.
        if (!mkdtemp(pattern.data())) throw Error("cannot make the folder " + pattern);
        path_ = pattern;
    }

    TemporaryFolder(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // A destructor must not throw, so a failed deletion goes unreported.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace crag
