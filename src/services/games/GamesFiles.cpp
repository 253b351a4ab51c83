/*
 * Converts the account and the saved games to JSON and back, and keeps each in a file of its own.
 * Numbers are brought into range while reading, whereas a missing name or a wrong type makes the
 * whole file count as damaged. Reading and writing report trouble through the Result, except for
 * the background write, which reports nothing.
 */
#include "services/games/GamesFiles.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

#include <nlohmann/json.hpp>

#include "platform/system/Documents.hpp"

// Must stand before the conversions below, which use it for best scores and played times.
template <>
struct nlohmann::adl_serializer<crag::Millis> {
    static void to_json(json& stored, crag::Millis time) { stored = time.count(); }

    static void from_json(const json& stored, crag::Millis& time) {
        constexpr crag::Millis longest = std::chrono::years{1};
        // A negative time becomes 0 and one beyond a year becomes a year.
        time = std::clamp(crag::Millis{stored.get<double>()}, crag::Millis{}, longest);
    }
};

namespace crag {

// This form has no defaults: a file that lacks one of these names throws when read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, signedIn, revealed, unlocked, bestScores)

namespace {

using nlohmann::json;

/// A count of cans, from a file that anybody may have edited: a number beyond an int would not convert.
int progressOf(const json& stored) {
    // Clamps before converting, so -3 gives 0, 2.9 gives 2 and 1e12 gives the largest int.
    return static_cast<int>(std::clamp(stored.get<double>(), 0.0, double{std::numeric_limits<int>::max()}));
}

}  // namespace

void to_json(json& stored, const Slot& slot) {
    stored = {{"name", slot.name},
              {"contents", slot.contents},
              {"description", slot.description},
              {"coverImage", slot.coverImage},
              {"progress", slot.progress},
              {"playedTime", slot.playedTime}};
}

// Written by hand so that progress goes through progressOf. It stays outside the unnamed
// namespace, beside Slot, where the JSON library looks it up.
void from_json(const json& stored, Slot& slot) {
    stored.at("name").get_to(slot.name);
    stored.at("contents").get_to(slot.contents);
    stored.at("description").get_to(slot.description);
    stored.at("coverImage").get_to(slot.coverImage);
    slot.progress = progressOf(stored.at("progress"));
    stored.at("playedTime").get_to(slot.playedTime);
}

namespace {

template <class Value>
Result<Value> readFile(Documents& documents, std::string_view name) {
    if (!documents.exists(name)) return {};
    const auto text = documents.read(name);
    // A file that exists but cannot be read is an error, so that it is not mistaken for an empty
    // one.
    if (!text) return {.error = std::string{name} + " cannot be read."};
    try {
        return {.value = json::parse(*text).get<Value>()};
    } catch (const json::exception&) {
        // Only when the damaged file could not be moved away does the caller get an error.
        // Otherwise the empty result below stands, and a later write does not overwrite the
        // damaged text.
        if (documents.setAside(name)) return {.error = std::string{name} + " is damaged."};
        return {};
    }
}

std::string dumped(const json& value) {
    // Text that is not valid UTF-8 gets replacement characters, where the default setting would
    // throw.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

Result<> writeFile(Documents& documents, std::string_view name, const json& value) {
    const auto error = documents.write(name, dumped(value));
    if (error) return {.error = std::string{name} + " cannot be written: " + error.message()};
    return {};
}

}  // namespace

Result<Account> GamesFiles::readAccount() {
    return readFile<Account>(documents_, accountFile);
}

Result<Slots> GamesFiles::readSlots() {
    return readFile<Slots>(documents_, slotsFile);
}

Result<> GamesFiles::write(const Account& account) {
    return writeFile(documents_, accountFile, account);
}

Result<> GamesFiles::write(const Slots& slots) {
    return writeFile(documents_, slotsFile, slots);
}

void GamesFiles::writeInBackground(const Account& account) {
    // The text is made here, before the call returns, so later changes to the account cannot reach
    // the write under way.
    std::ignore = documents_.writeInBackground(std::string{accountFile}, dumped(account));
}

}  // namespace crag
