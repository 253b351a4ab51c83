/*
 * Holds one JSON document in memory and writes it in the background, and offers checked readers
 * for its fields. A stored file that does not parse to an object is moved aside, and while that
 * fails no write is started, so the damaged file is not overwritten. Each write leaves a future in
 * writes_, which later calls collect to log errors.
 */
#include "core/store/JsonFile.hpp"

#include <chrono>
#include <cmath>

#include "core/Log.hpp"
#include "platform/system/Documents.hpp"

namespace crag {
namespace {

using nlohmann::json;

constexpr int deepestNesting = 16;

json copyLevels(const json& value, int levels) {
    if (!value.is_structured()) return value;
    // Containers below the limit become null, which bounds the recursion here and in later walks
    // over the copy.
    if (levels == 0) return nullptr;
    json copy(value.type());
    for (const auto& [key, inner] : value.items()) {
        (copy.is_array() ? copy.emplace_back() : copy[key]) = copyLevels(inner, levels - 1);
    }
    return copy;
}

}  // namespace

JsonFile::JsonFile(Documents& documents, Log& log, std::string name)
    : documents_(documents), log_(log), name_(std::move(name)) {
    if (!documents_.exists(name_)) return;
    // With exceptions off, bad text gives a discarded value, which is no object. A failed read is
    // parsed as empty text and so counts as damaged too.
    const json stored = json::parse(documents_.read(name_).value_or(""), nullptr, false);
    damaged_ = !stored.is_object();
    if (damaged_) {
        setAsideDamaged();
    } else {
        table = pruned(stored);
    }
}

void JsonFile::write() {
    logFailedWrites(false);
    // Tries again at each write, since the obstacle may have gone in the meantime.
    if (damaged_) setAsideDamaged();
    if (damaged_) return;
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
    // throw.
    writes_.push_back(documents_.writeInBackground(name_, table.dump(-1, ' ', false, json::error_handler_t::replace)));
}

void JsonFile::finishWriting() {
    logFailedWrites(true);
}

void JsonFile::logFailedWrites(bool waiting) {
    std::erase_if(writes_, [&](const std::shared_future<std::error_code>& write) {
        // Asking with a zero wait skips unfinished writes, because get would block until they end.
        if (!waiting && write.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return false;
        if (const std::error_code error = write.get()) log_.print("cannot write", name_, error.message());
        return true;
    });
}

void JsonFile::setAsideDamaged() {
    const auto error = documents_.setAside(name_);
    // Damage remains only if the move failed and the file is still there; a file that has vanished
    // blocks nothing.
    damaged_ = error && documents_.exists(name_);
    log_.print(name_,
               damaged_ ? "is damaged and cannot be replaced: " + error.message() : "is damaged and was set aside");
}

json pruned(const json& value) {
    return copyLevels(value, deepestNesting);
}

const json& field(const json& table, std::string_view key) {
    // A shared null stands in for absent keys, so callers can test the type without checking
    // presence first. Otherwise the result points into the table and lasts no longer than that
    // entry.
    static const json missing;
    const auto found = table.find(key);
    return found == table.end() ? missing : *found;
}

std::optional<double> numberBetween(const json& value, double low, double high) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<double>();
    return number >= low && number <= high ? std::optional{number} : std::nullopt;
}

std::optional<int> wholeBetween(const json& value, int low, int high) {
    const auto number = numberBetween(value, low, high);
    // 2.0 passes as 2, while 2.5 is refused. The bounds are ints, so the cast below cannot
    // overflow.
    if (!number || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::string> textOf(const json& value) {
    return value.is_string() ? std::optional{value.get<std::string>()} : std::nullopt;
}

}  // namespace crag
