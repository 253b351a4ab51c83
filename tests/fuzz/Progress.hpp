// The progress store on a fuzz folder, and the questions that the game asks of it.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "core/LevelSaveData.hpp"
#include "core/Log.hpp"
#include "fuzz/Fuzzing.hpp"
#include "platform/loop/Loop.hpp"
#include "platform/system/System.hpp"

namespace crag::fuzz {

class ProgressBench {
public:
    /// As the game loads it at start-up, from whatever the folder holds now.
    std::unique_ptr<LevelSaveData> load() { return std::make_unique<LevelSaveData>(folder.documents(), log_, common); }

    FuzzFolder folder;
    Common common;

private:
    Loop loop_;
    System system_{loop_, {}};
    Log log_{system_};
};

/// Every question of level select, the results screens, the stopwatch, the achievements and the games service. The
/// level numbers go one beyond each end.
inline void askEverything(const LevelSaveData& progress) {
    for (const Theme theme : themeOptions) {
        for (const LevelRecord& record : progress.getAllLevelData(theme)) {
            require(record.cans >= 0 && record.tries >= 0 && record.coins >= 0, "no record counts below 0");
        }
        progress.checkLevels(theme);
    }
    require(progress.getTotalFuelCans() >= 0, "the cans add up to no less than 0");
    require(progress.totalAllTime() >= Millis{}, "the times add up to no less than 0");
    for (int level = 0; level <= tuning::numLevels + 1; ++level) {
        progress.getTime(level);
        progress.getLevelPieces(level, -320);
    }
    for (int index = 0; index <= levelsPerTheme + 1; ++index) progress.getTry(index);
    // The games service saves the bundle as text with the strict encoder.
    std::ignore = progress.getAllData().dump();
}

/// A store loaded afresh from the files holds what this one holds.
inline void requireFilesHoldAll(ProgressBench& bench, const LevelSaveData& progress) {
    require(bench.load()->getAllData() == progress.getAllData(), "the files read back as the tables");
}

/// The pieces of every level, stored again as they were read, read back alike.
inline void requirePiecesKeep(LevelSaveData& progress) {
    constexpr float yOffset = -320;
    for (int level = 1; level <= tuning::numLevels; ++level) {
        const auto pieces = progress.getLevelPieces(level, yOffset);
        if (!pieces) continue;
        progress.setLevelPieces(level, *pieces, yOffset);
        require(progress.getLevelPieces(level, yOffset) == pieces, "stored pieces read back alike");
    }
}

}  // namespace crag::fuzz
