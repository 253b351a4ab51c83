#pragma once

#include "platform/display/Group.hpp"
#include "services/games/GamesScreens.hpp"

namespace crag {

class Game;

/// The games service's three screens, in the game's style. One is open at a time, above the scenes.
class GamesPanels final : public GamesScreens {
public:
    explicit GamesPanels(Game& game) : game_(game) {}
    ~GamesPanels() override { panel_.remove(); }

    void showLeaderboards(const std::vector<LeaderboardRow>& rows, Scope::Action closed) override;
    void showAchievements(const std::vector<AchievementRow>& rows, Scope::Action closed) override;
    void showSlots(const std::string& title, const std::vector<Slot>& slots, GamesService::Chosen chosen) override;

private:
    /// Gives the area that is left below the heading.
    Rect open(std::string title, const std::string& summary, Scope::Action closed);
    Scope::Action closingThen(Scope::Action action);

    Game& game_;
    Ref<Group> panel_;
};

}  // namespace crag
