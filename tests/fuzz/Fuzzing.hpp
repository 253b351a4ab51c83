// What the fuzz targets share: a documents folder that is cheap to write, and checks that stop the run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/Error.hpp"
#include "platform/system/Documents.hpp"

namespace crag::fuzz {

/// The fuzzer's input as text.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run with the reason, so that the fuzzer keeps the input that broke the promise.
inline void require(bool holds, std::string_view promise) {
    if (holds) return;
    std::fprintf(stderr, "broken: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

/// A documents folder for the life of the process, emptied for every input. It lies in memory where it can, since
/// every write waits until the file is on the disk.
class FuzzFolder {
public:
    FuzzFolder() : path_(madeFolder()), documents_(path_) {}
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    Documents& documents() { return documents_; }

    /// Leaves only this file, with these bytes.
    void holdOnly(std::string_view name, std::string_view bytes) {
        empty();
        std::ofstream{path_ / name, std::ios::binary} << bytes;
    }

    void empty() {
        for (const auto& entry : std::filesystem::directory_iterator{path_}) std::filesystem::remove_all(entry);
    }

private:
    static std::filesystem::path madeFolder() {
        std::error_code none;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", none) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = base / "crag-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) throw Error("cannot make the folder " + pattern);
        return pattern;
    }

    std::filesystem::path path_;
    Documents documents_;
};

}  // namespace crag::fuzz
