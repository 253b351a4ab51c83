// A stored table, and the reading of values that anybody may have edited.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

namespace crag {

class Documents;
class Log;

/// One JSON object in the documents folder: read once, and written whole.
class JsonFile {
public:
    /// A missing file gives an empty table. So does one that holds no JSON object, which is first set aside.
    JsonFile(Documents& documents, Log& log, std::string name);
    JsonFile(const JsonFile&) = delete;
    JsonFile& operator=(const JsonFile&) = delete;
    ~JsonFile() { finishWriting(); }

    /// Leaves the writing to the background. A failure leaves the file as it was, and is logged by a later write or
    /// by `finishWriting`.
    void write();

    /// Waits for the writes still under way, and logs those that failed.
    void finishWriting();

    nlohmann::json table = nlohmann::json::object();

private:
    void setAsideDamaged();
    void logFailedWrites(bool waiting);

    Documents& documents_;
    Log& log_;
    std::string name_;
    bool damaged_ = false;
    std::vector<std::shared_future<std::error_code>> writes_;
};

/// A copy in which all that is nested deeper than any store needs is null. Copying or writing it cannot overflow the
/// stack.
nlohmann::json pruned(const nlohmann::json& value);

/// Null when `table` is no object, or lacks the key.
const nlohmann::json& field(const nlohmann::json& table, std::string_view key);

/// Nothing for any other value.
std::optional<double> numberBetween(const nlohmann::json& value, double low, double high);
std::optional<int> wholeBetween(const nlohmann::json& value, int low, int high);
std::optional<std::string> textOf(const nlohmann::json& value);

}  // namespace crag
