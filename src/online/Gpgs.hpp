#pragma once

#include <optional>
#include <string>

#include "platform/loop/Scope.hpp"

namespace crag {

class Game;
class GamesService;
class Waiting;
struct ServiceConfig;
struct UnlockAchievement;

/// The game's side of the games service: sign-in, achievements, leaderboards and the saved game.
class Gpgs {
public:
    struct Login {
        Scope::Action callback;  ///< Runs after every report that is no error, also that of a later sign-out.
        bool userInitiated = true;
        bool ignoreWaitingScreen = false;
    };

    struct Leaderboards {
        std::optional<int> level;  ///< All of them without one.
        bool reload = false;
        Scope::Action listener;  ///< Told when the screen has closed.
    };

    Gpgs(Game& game, GamesService& service, const ServiceConfig& config, Waiting& waiting);

    void login(Login options);
    void logout();
    bool isConnected() const;

    void showLeaderboards(Leaderboards options);

    /// Only an Android device submits.
    void leaderBoardSubmit(int level, Millis score);

    void showAchievements(Scope::Action listener = {});

    /// Posts the achievements that follow from the stored progress, while the player is signed in.
    void checkAchievements();

    /// Shows the list, and saves or loads as the player chooses there.
    void showSavedGames();

private:
    void signIn(Login options);
    void setLoggedIn(bool loggedIn);
    void unlockAchievement(const UnlockAchievement& event);
    void saveGame();
    void loadGame(const std::string& slotName);
    void returnToFirstTheme();

    Game& game_;
    GamesService& service_;
    const ServiceConfig& config_;
    Waiting& waiting_;
    Scope scope_;
    Handle listening_;
};

}  // namespace crag
