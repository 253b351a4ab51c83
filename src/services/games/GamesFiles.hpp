#pragma once

#include <map>
#include <set>

#include "services/games/GamesService.hpp"

namespace crag {

class Documents;

/// Achievements and leaderboards go by their identifiers.
struct Account {
    bool signedIn = false;
    std::set<std::string> revealed;
    std::set<std::string> unlocked;
    std::map<std::string, Millis> bestScores;
};

using Slots = std::map<std::string, Slot>;

/// The two files of LocalGames. One that is missing reads as empty; so does a damaged one, once it has been set aside.
class GamesFiles {
public:
    static constexpr std::string_view accountFile = "gamesAccount.json";
    static constexpr std::string_view slotsFile = "gamesSavedGames.json";

    explicit GamesFiles(Documents& documents) : documents_(documents) {}

    Result<Account> readAccount();
    Result<Slots> readSlots();
    Result<> write(const Account& account);
    Result<> write(const Slots& slots);

    /// Leaves the writing to the background, for a change whose failure nobody hears of: the next change writes the
    /// whole account again.
    void writeInBackground(const Account& account);

private:
    Documents& documents_;
};

}  // namespace crag
