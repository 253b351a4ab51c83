#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace crag {

/// The folder that holds the player's files. It is made by the first write.
///
/// A write may be left to a thread of its own, so that the disk does not hold up a frame. Such writes happen in the
/// order asked, each on a new thread that starts with the rights of the one that asked; whatever else is done to the
/// folder waits for them first.
class Documents {
public:
    explicit Documents(std::filesystem::path folder) : folder_(std::move(folder)) {}
    Documents(const Documents&) = delete;
    Documents& operator=(const Documents&) = delete;
    ~Documents() { settle(); }

    std::filesystem::path path(std::string_view name) const { return folder_ / name; }
    bool exists(std::string_view name) const;

    /// Nothing when the file is missing or cannot be read.
    std::optional<std::string> read(std::string_view name) const;

    /// Leaves the old file or the whole new one, whatever happens meanwhile. The result is true on failure.
    [[nodiscard]] std::error_code write(std::string_view name, std::string_view bytes);

    /// As `write`, but returns at once; the result tells how it went once it is ready.
    [[nodiscard]] std::shared_future<std::error_code> writeInBackground(std::string name, std::string bytes);

    /// Waits until every write left to the background is done.
    void settle() const;

    /// Renames the file to "NAME.damaged-N", with the first N that is free.
    [[nodiscard]] std::error_code setAside(std::string_view name);

    void remove(std::string_view name);

private:
    std::error_code writeNow(std::string_view name, std::string_view bytes);

    std::filesystem::path folder_;
    mutable std::shared_future<std::error_code> lastWrite_;
};

}  // namespace crag
