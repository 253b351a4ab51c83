#pragma once

#include <variant>

#include "services/Answer.hpp"

namespace crag {

/// A saved game.
struct Slot {
    std::string name;
    std::string contents;
    std::string description;
    std::string coverImage;  ///< A path in the resource folder.
    int progress = 0;
    Millis playedTime{};
};

/// What the player wants of the list of saved games.
namespace slotChoice {
struct None {};
struct NewSave {};
struct Load {
    std::string name;
};
}  // namespace slotChoice
using SlotChoice = std::variant<slotChoice::None, slotChoice::NewSave, slotChoice::Load>;

/// Sign-in, leaderboards, achievements and saved games, with a screen for each of the last three.
class GamesService {
public:
    enum class Session { loggedIn, loggedOut, other };
    using Chosen = std::function<void(const SlotChoice&)>;

    virtual ~GamesService() = default;

    virtual void start(Answer<> answer) = 0;

    /// The latest `listener` also hears of a later sign-out.
    virtual void signIn(bool userInitiated, Answer<Session> listener) = 0;
    virtual void signOut() = 0;
    virtual bool isSignedIn() const = 0;

    virtual void reloadLeaderboards() = 0;

    /// All of them, unless one is named.
    virtual void showLeaderboards(const std::optional<std::string>& id, Scope::Action closed) = 0;

    /// Lower is better.
    virtual void submitScore(const std::string& id, Millis score) = 0;

    virtual void reloadAchievements() = 0;
    virtual void showAchievements(Scope::Action closed) = 0;
    virtual void reveal(const std::string& id) = 0;
    virtual void unlock(const std::string& id) = 0;

    virtual void openSlot(const std::string& name, bool create, Answer<Slot> answer) = 0;
    virtual void saveSlot(const Slot& slot, Answer<> answer) = 0;
    virtual void showSlots(const std::string& title, int limit, Chosen chosen) = 0;
};

}  // namespace crag
