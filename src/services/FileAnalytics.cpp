/*
 * Turns each event into one line of JSON and adds the build and the time in record, which both
 * kinds of event pass through. While the file has room the line is appended, otherwise the file is
 * rewritten with its newest lines.
 */
#include "services/FileAnalytics.hpp"

#include <fstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "platform/system/Documents.hpp"
#include "platform/system/System.hpp"

namespace crag {
namespace {

std::string_view nameOf(Progression status) {
    // Must keep the order of the enum, whose value is the index.
    constexpr std::array names{"Start", "Complete", "Fail"};
    return names.at(static_cast<std::size_t>(status));
}

/// The whole lines within the last `size` bytes.
std::string lastLines(const std::string& text, std::size_t size) {
    if (text.size() <= size) return text;
    // The line that the cut falls into is dropped whole: of "aa\nbb\ncc\n" with a size of 5, only
    // "cc\n" is left.
    const auto cut = text.find('\n', text.size() - size);
    return cut == std::string::npos ? "" : text.substr(cut + 1);
}

}  // namespace

void FileAnalytics::progression(Progression status, int level, std::optional<int> score) {
    nlohmann::json event{
        {"category", "progression"}, {"status", nameOf(status)}, {"progression", "level" + std::to_string(level)}};
    if (score) event["score"] = *score;
    record(std::move(event));
}

void FileAnalytics::design(const std::string& eventId) {
    record({{"category", "design"}, {"eventId", eventId}});
}

void FileAnalytics::record(nlohmann::json event) {
    if (!build_) return;
    event["build"] = *build_;
    event["time"] = system_.wallClock().count();
    const std::string line = event.dump() + '\n';

    // An event that cannot be written is not worth troubling the player with, but it must not leave half a line.
    const auto path = documents_.path(fileName);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A missing file gives an error here and so takes the other branch, which creates it.
    if (!error && size + line.size() <= sizeLimit) {
        if (!(std::ofstream{path, std::ios::app} << line << std::flush)) {
            // Cuts the file back to its former length, removing whatever part of the line was
            // written.
            std::filesystem::resize_file(path, size, error);
        }
    } else {
        // Keeping only half the limit leaves room for many appends before the next rewrite.
        std::ignore =
            documents_.write(fileName, lastLines(documents_.read(fileName).value_or(""), sizeLimit / 2) + line);
    }
}

}  // namespace crag
