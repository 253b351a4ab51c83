#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace crag {

/// The folder that holds the player's files. It is made by the first write.
class Documents {
public:
    explicit Documents(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path path(std::string_view name) const { return folder_ / name; }
    bool exists(std::string_view name) const;

    /// Nothing when the file is missing or cannot be read.
    std::optional<std::string> read(std::string_view name) const;

    /// Leaves the old file or the whole new one, whatever happens meanwhile. The result is true on failure.
    [[nodiscard]] std::error_code write(std::string_view name, std::string_view bytes);

    /// Renames the file to "NAME.damaged-N", with the first N that is free.
    [[nodiscard]] std::error_code setAside(std::string_view name);

    void remove(std::string_view name);

private:
    std::filesystem::path folder_;
};

}  // namespace crag
