// All that the player has achieved: cans, attempts, best times and placed pieces.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Common.hpp"

namespace crag {

class Documents;
class JsonFile;
class Log;

struct LevelRecord {
    int cans = 0;        ///< The best of a plain level; of a timed one, the amount of its latest completed run.
    bool timed = false;  ///< A timed level counts as plain until it has been attempted.
    int tries = 0;       ///< Since the last reset.
    int coins = 0;       ///< Of the latest completed run.

    bool triesExceeded() const { return tries >= tuning::timedLevelMaxAttempts; }
    bool operator==(const LevelRecord&) const = default;
};

struct ThemeProgress {
    bool everyLevelHasCans = true;
    bool perfect = false;
    int cansBeforeLastLevel = 0;

    bool operator==(const ThemeProgress&) const = default;
};

/// Every change is written at once. An `index` counts from 1 within a theme, the current one unless another is named;
/// a `level` is a level's number. Cans and coins are those of the current run.
class LevelSaveData {
public:
    LevelSaveData(Documents& documents, Log& log, Common& common);
    ~LevelSaveData();

    /// Keeps the better count, and leaves a timed record alone.
    void setLevelFuel(int index, std::optional<Theme> theme = {});

    std::optional<int> getTry(int index) const;
    void timedLevelAttempted(int index, bool reset = false);

    /// Replaces the run before, better or not.
    void setLevelFuelTimed(int index);

    /// The first element is index 1.
    std::array<LevelRecord, levelsPerTheme> getAllLevelData(Theme theme) const;
    ThemeProgress checkLevels(Theme theme) const;
    int getTotalFuelCans() const;

    /// Replaces the time before, better or not.
    void saveTime(int level, Millis time);
    std::optional<Millis> getTime(int level) const;
    std::map<int, Millis> getAllTime() const;
    Millis totalAllTime() const;

    void setLevelPieces(int level, const std::vector<PlacedPiece>& pieces, float yOffset);
    std::optional<std::vector<PlacedPiece>> getLevelPieces(int level, float yOffset) const;

    void resetFuelAndTime();
    void resetData();

    /// The cloud-save bundle.
    nlohmann::json getAllData() const;

    /// False, and nothing changes, unless the bundle holds the three tables in their shapes.
    [[nodiscard]] bool putAllData(const nlohmann::json& bundle);

    /// Waits for the writes under way, and logs those that failed.
    void finishWriting();

private:
    void setDefaults();
    void completeRecords();

    /// Null for an index outside the theme.
    nlohmann::json* record(Theme theme, int index) const;

    Log& log_;
    Common& common_;
    std::unique_ptr<JsonFile> records_;
    std::unique_ptr<JsonFile> times_;
    std::unique_ptr<JsonFile> pieces_;
};

}  // namespace crag
