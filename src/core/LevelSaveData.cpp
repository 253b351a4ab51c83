/*
 * Keeps three JSON tables in a file each: records by theme and index, times and placed pieces by
 * level number. Setters change the table in memory and then write its file; getters decode the
 * table anew on each call. The current theme and the run's cans and coins come from the shared
 * Common, so they must be up to date before a result is stored. `completeRecords` follows whatever
 * replaces or clears the records, so that `record` finds a list for each theme.
 */
#include "core/LevelSaveData.hpp"

#include <algorithm>

#include "core/Log.hpp"
#include "core/store/JsonFile.hpp"
#include "core/store/StoredPiece.hpp"

namespace crag {
namespace {

using nlohmann::json;

// What one level adds to the total that `checkLevels` asks of a perfect theme.
constexpr int perfectPlainCans = 3;
constexpr int perfectTimedCans = 5;

/// Beyond these a stored value is nonsense, and sums of such values could overflow.
constexpr int largestCount = 1'000'000;
constexpr double longestMillis = 1e12;

std::optional<int> countOf(const json& value) {
    return wholeBetween(value, 0, largestCount);
}

// An entry has two shapes: a bare number holds the cans of a plain level, an object the figures of
// a timed one. So 7 gives 7 cans and no tries, and {"try": 2, "amount": 4} gives a timed record
// with 4 cans.
LevelRecord decodeRecord(const json& record) {
    if (!record.is_object()) return {.cans = countOf(record).value_or(0)};
    const auto count = [&](std::string_view key) { return countOf(field(record, key)).value_or(0); };
    return {.cans = count("amount"), .timed = true, .tries = count("try"), .coins = count("coins")};
}

// Checks the outer shapes only. Entries within the theme lists are put right by `completeRecords`
// after the import.
bool isBundle(const json& bundle) {
    const auto hasList = [&](Theme theme) { return field(field(bundle, "theData"), nameOf(theme)).is_array(); };
    return std::ranges::all_of(themeOptions, hasList) && field(bundle, "theTime").is_object() &&
           field(bundle, "thePieces").is_object();
}

}  // namespace

LevelSaveData::LevelSaveData(Documents& documents, Log& log, Common& common)
    : log_(log),
      common_(common),
      records_(std::make_unique<JsonFile>(documents, log, "levelSaves.json")),
      times_(std::make_unique<JsonFile>(documents, log, "levelTimes.json")),
      pieces_(std::make_unique<JsonFile>(documents, log, "levelPieces.json")) {
    // Needs the files opened above, and writes the completed records back at once.
    setDefaults();
}

LevelSaveData::~LevelSaveData() = default;

void LevelSaveData::setLevelFuel(int index, std::optional<Theme> theme) {
    json* stored = record(theme.value_or(common_.currentThemeOption), index);
    if (!stored) return;
    // With 3 cans stored and 2 in this run, 3 stays.
    if (!stored->is_object()) *stored = std::max(decodeRecord(*stored).cans, common_.fuelPickupCollected);
    records_->write();
}

std::optional<int> LevelSaveData::getTry(int index) const {
    const json* stored = record(common_.currentThemeOption, index);
    return stored ? countOf(field(*stored, "try")) : std::nullopt;
}

// The first attempt replaces the plain number with an object, after which `setLevelFuel` no longer
// changes the entry. Later attempts touch only "try" and keep the amount and coins.
void LevelSaveData::timedLevelAttempted(int index, bool reset) {
    json* stored = record(common_.currentThemeOption, index);
    if (!stored) return;
    if (stored->is_object()) {
        (*stored)["try"] = reset ? 0 : decodeRecord(*stored).tries + 1;
    } else {
        *stored = {{"try", 1}};
    }
    records_->write();
}

void LevelSaveData::setLevelFuelTimed(int index) {
    json* stored = record(common_.currentThemeOption, index);
    // Without a coin count in Common, nothing is recorded.
    if (!stored || !common_.coin) return;
    // A level still held as a plain number becomes a timed one here, with no tries. A run with 2
    // cans and 23 coins is then stored as amount 4 and coins 23.
    if (!stored->is_object()) *stored = {{"try", 0}};
    (*stored)["amount"] = common_.score();
    (*stored)["coins"] = *common_.coin;
    records_->write();
}

std::array<LevelRecord, levelsPerTheme> LevelSaveData::getAllLevelData(Theme theme) const {
    std::array<LevelRecord, levelsPerTheme> levels;
    // `record` gives no null here, as the loop keeps to valid indices.
    for (int index = 1; index <= levelsPerTheme; ++index) levels[index - 1] = decodeRecord(*record(theme, index));
    return levels;
}

ThemeProgress LevelSaveData::checkLevels(Theme theme) const {
    const auto levels = getAllLevelData(theme);
    int total = 0;
    int perfectTotal = 0;
    for (const LevelRecord& level : levels) {
        total += level.cans;
        // A level that turns from plain to timed raises the required total by 2.
        perfectTotal += level.timed ? perfectTimedCans : perfectPlainCans;
    }
    return {.everyLevelHasCans = std::ranges::count(levels, 0, &LevelRecord::cans) == 0,
            .perfect = total == perfectTotal,
            .cansBeforeLastLevel = total - levels.back().cans};
}

int LevelSaveData::getTotalFuelCans() const {
    int total = 0;
    for (const Theme theme : themeOptions) {
        for (const LevelRecord& level : getAllLevelData(theme)) total += level.cans;
    }
    return total;
}

void LevelSaveData::saveTime(int level, Millis time) {
    // JSON keys are texts, so the level number is spelled out; `getTime` must spell it the same
    // way.
    times_->table[std::to_string(level)] = time.count();
    times_->write();
}

std::optional<Millis> LevelSaveData::getTime(int level) const {
    const auto time = numberBetween(field(times_->table, std::to_string(level)), 0, longestMillis);
    return time ? std::optional{Millis{*time}} : std::nullopt;
}

// Levels without a usable time are left out, so `totalAllTime` sums only those that have one.
std::map<int, Millis> LevelSaveData::getAllTime() const {
    std::map<int, Millis> times;
    for (int level = 1; level <= tuning::numLevels; ++level) {
        if (const auto time = getTime(level)) times[level] = *time;
    }
    return times;
}

Millis LevelSaveData::totalAllTime() const {
    Millis total{};
    for (const auto& [level, time] : getAllTime()) total += time;
    return total;
}

void LevelSaveData::setLevelPieces(int level, const std::vector<PlacedPiece>& pieces, float yOffset) {
    // The old list is dropped first. Saving no pieces leaves an empty list, which `getLevelPieces`
    // tells apart from a level never saved.
    json& stored = pieces_->table[std::to_string(level)] = json::array();
    for (const PlacedPiece& piece : pieces) stored.push_back(encodePiece(piece, yOffset));
    pieces_->write();
}

std::optional<std::vector<PlacedPiece>> LevelSaveData::getLevelPieces(int level, float yOffset) const {
    const json& stored = field(pieces_->table, std::to_string(level));
    if (!stored.is_array()) return std::nullopt;
    std::vector<PlacedPiece> pieces;
    for (const json& entry : stored) {
        // An entry that cannot be decoded is skipped, and the others are kept.
        if (auto piece = decodePiece(entry, yOffset)) pieces.push_back(std::move(*piece));
    }
    return pieces;
}

void LevelSaveData::resetFuelAndTime() {
    records_->table.clear();
    times_->table.clear();
    // Refills the emptied records and writes them, so only the times remain to be written here.
    // Placed pieces are untouched.
    setDefaults();
    times_->write();
}

void LevelSaveData::resetData() {
    resetFuelAndTime();
    pieces_->table.clear();
    pieces_->write();
}

json LevelSaveData::getAllData() const {
    return {{"theData", records_->table}, {"theTime", times_->table}, {"thePieces", pieces_->table}};
}

bool LevelSaveData::putAllData(const json& bundle) {
    // Comes before any assignment, so that a refused bundle leaves all three tables as they were.
    if (!isBundle(bundle)) {
        log_.print("the saved game lacks one of its tables, and was refused");
        return false;
    }
    records_->table = pruned(bundle["theData"]);
    times_->table = pruned(bundle["theTime"]);
    pieces_->table = pruned(bundle["thePieces"]);
    // Must precede the writes, so that the stored lists have their full length.
    completeRecords();
    for (JsonFile* file : {records_.get(), times_.get(), pieces_.get()}) file->write();
    return true;
}

void LevelSaveData::finishWriting() {
    for (JsonFile* file : {records_.get(), times_.get(), pieces_.get()}) file->finishWriting();
}

void LevelSaveData::setDefaults() {
    common_.fuelPickupCollected = 0;
    completeRecords();
    records_->write();
}

void LevelSaveData::completeRecords() {
    for (const Theme theme : themeOptions) {
        json& list = records_->table[nameOf(theme)];
        if (!list.is_array()) list = json::array();
        for (int i = 0; i < levelsPerTheme; ++i) {
            // Indexing just past the end makes the json array grow by a null, so a short list is
            // filled up here. Timed objects and valid counts stay as they are.
            if (!list[i].is_object() && !countOf(list[i])) list[i] = 0;
        }
    }
}

// Index 1 is element 0. The pointer leads into the live table, even from a const method, and must
// not be kept once the table is replaced or cleared.
json* LevelSaveData::record(Theme theme, int index) const {
    return index >= 1 && index <= levelsPerTheme ? &records_->table[nameOf(theme)][index - 1] : nullptr;
}

}  // namespace crag
