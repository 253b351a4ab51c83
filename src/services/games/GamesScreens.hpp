#pragma once

#include "services/games/GamesService.hpp"

namespace crag {

struct LeaderboardRow {
    std::string title;
    std::optional<Millis> best;
};

struct AchievementRow {
    enum class State { hidden, locked, unlocked };

    State state = State::hidden;
    std::string title;  ///< The two texts of a hidden one are empty.
    std::string description;
};

/// Draws the screens of LocalGames, which knows nothing of the game's style.
class GamesScreens {
public:
    virtual ~GamesScreens() = default;

    virtual void showLeaderboards(const std::vector<LeaderboardRow>& rows, Scope::Action closed) = 0;
    virtual void showAchievements(const std::vector<AchievementRow>& rows, Scope::Action closed) = 0;
    virtual void showSlots(const std::string& title, const std::vector<Slot>& slots, GamesService::Chosen chosen) = 0;
};

}  // namespace crag
