/*
 * Turns an achievement into the role name that the configuration lists it under, and posts events
 * for those that follow from the stored level progress. postProgressAchievements calls no service
 * itself: its events reach the listener that Gpgs holds while signed in, which looks the id up
 * through roleOf.
 */
#include "online/Achievements.hpp"

#include "core/Game.hpp"

namespace crag {

std::string_view roleOf(Achievement achievement) {
    constexpr std::array roles{
        "levelOneWon",
        "everyGrassLevel",
        "everyDesertLevel",
        "everyLevel",
        "grassPerfect",
        "desertPerfect",
        "bothThemesPerfect",
        "firstCan",
        "fullGauge",
        "fullAmount",
        "timedStart",
        "winningStreak",
        "placedLauncher",
        "emp",
        "speedPad",
        "feather",
        "grenade",
        "harpoonHit",
        "stopwatch",
        "flip",
        "shield",
        "shrink",
        "burningDrum",
        "vortex",
        "longAirborne",
        "highSpeed",
    };
    // The name is picked by the enum's numeric value, so a new achievement needs its name at the
    // same place in the array. This catches a wrong number of names, but two swapped names still
    // compile.
    static_assert(roles.size() == static_cast<std::size_t>(Achievement::highSpeed) + 1);
    return roles[static_cast<std::size_t>(achievement)];
}

void postProgressAchievements(Game& game) {
    using enum Achievement;
    const auto unlockIf = [&](bool holds, Achievement achievement) {
        if (holds) game.post(UnlockAchievement{achievement});
    };
    const ThemeProgress grass = game.progress.checkLevels(Theme::grass);
    const ThemeProgress desert = game.progress.checkLevels(Theme::desert);

    unlockIf(game.common.currentLevel == 1, levelOneWon);
    // With cans in the grass levels but not yet in the desert ones, this unlocks one achievement
    // and reveals the two goals that come next.
    if (grass.everyLevelHasCans) {
        game.post(UnlockAchievement{everyGrassLevel});
        game.post(UnlockAchievement{.achievementId = everyDesertLevel, .reveal = true});
        game.post(UnlockAchievement{.achievementId = everyLevel, .reveal = true});
    }
    unlockIf(grass.perfect, grassPerfect);
    unlockIf(desert.everyLevelHasCans, everyDesertLevel);
    unlockIf(desert.perfect, desertPerfect);
    unlockIf(grass.everyLevelHasCans && desert.everyLevelHasCans, everyLevel);
    unlockIf(grass.perfect && desert.perfect, bothThemesPerfect);
}

}  // namespace crag
