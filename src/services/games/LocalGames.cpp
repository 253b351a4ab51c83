/*
 * Serves the games calls from one account kept in memory and written back to files after each
 * change. A sign-in loads the account, and `setSignedIn` is the one place that sets `connected_`.
 * While that flag is true `account_` holds a value, so the other methods test the flag and then
 * dereference the account without a further check. Answers and closing actions leave through
 * `outbox_`.
 */
#include "services/games/LocalGames.hpp"

#include "services/ServiceConfig.hpp"

namespace crag {
namespace {

AchievementRow rowOf(const AchievementEntry& entry, const Account& account) {
    using enum AchievementRow::State;
    // Tested before `hidden`, so an unlocked achievement shows its title even if it was never
    // revealed.
    if (account.unlocked.contains(entry.id)) return {unlocked, entry.title, entry.description};
    if (entry.hidden && !account.revealed.contains(entry.id)) return {hidden};
    return {locked, entry.title, entry.description};
}

LeaderboardRow rowOf(const LeaderboardEntry& entry, const Account& account) {
    const auto best = account.bestScores.find(entry.id);
    if (best == account.bestScores.end()) return {entry.title};
    return {entry.title, best->second};
}

}  // namespace

LocalGames::LocalGames(Loop& loop, Documents& documents, const ServiceConfig& config,
                       std::unique_ptr<GamesScreens> screens)
    : config_(config), screens_(std::move(screens)), files_(documents), outbox_(loop) {}

void LocalGames::start(Answer<> answer) {
    outbox_.send(std::move(answer), loadAccount());
}

void LocalGames::signIn(bool userInitiated, Answer<Session> listener) {
    sessionListener_ = std::move(listener);
    // The error is tested first because `account_` is still empty after a failed read.
    const bool remembered = !loadAccount().error && account_->signedIn;
    // With no request from the player and no earlier sign-in this passes false, and the listener
    // hears `loggedOut`.
    outbox_.send(sessionListener_, setSignedIn(userInitiated || remembered));
}

void LocalGames::signOut() {
    outbox_.send(sessionListener_, setSignedIn(false));
}

void LocalGames::showLeaderboards(const std::optional<std::string>& id, Scope::Action closed) {
    if (!connected_) return;
    std::vector<LeaderboardRow> rows;
    for (const LeaderboardEntry& entry : config_.leaderboards) {
        if (!id || entry.id == *id) rows.push_back(rowOf(entry, *account_));
    }
    screens_->showLeaderboards(rows, deferred(std::move(closed)));
}

// Nobody asks how the next three went. What cannot be written now goes out with the next change.
void LocalGames::submitScore(const std::string& id, Millis score) {
    if (!connected_) return;
    // `emplace` leaves an existing score alone, and a lower time is the better one. With a best of
    // 9000 ms, 9500 returns on the next line and 8700 replaces it. A first score equals the value
    // just inserted, so `isFirst` keeps it from being dropped.
    const auto [best, isFirst] = account_->bestScores.emplace(id, score);
    if (!isFirst && best->second <= score) return;
    best->second = score;
    files_.writeInBackground(*account_);
}

void LocalGames::reveal(const std::string& id) {
    if (connected_ && account_->revealed.insert(id).second) files_.writeInBackground(*account_);
}

void LocalGames::unlock(const std::string& id) {
    if (connected_ && account_->unlocked.insert(id).second) files_.writeInBackground(*account_);
}

void LocalGames::showAchievements(Scope::Action closed) {
    if (!connected_) return;
    std::vector<AchievementRow> rows;
    for (const AchievementEntry& entry : config_.achievements) rows.push_back(rowOf(entry, *account_));
    screens_->showAchievements(rows, deferred(std::move(closed)));
}

void LocalGames::openSlot(const std::string& name, bool create, Answer<Slot> answer) {
    auto [slots, error] = readSlots();
    if (!error && !create && !slots.contains(name)) error = "There is no saved game of that name.";
    // Adds a missing slot to this local copy only. Nothing is stored until `saveSlot`.
    slots[name].name = name;
    outbox_.send(std::move(answer), {slots[name], error});
}

void LocalGames::saveSlot(const Slot& slot, Answer<> answer) {
    auto [slots, error] = readSlots();
    slots[slot.name] = slot;
    // The file is rewritten whole, so after a failed read nothing is written. Otherwise this one
    // slot would replace all the others.
    outbox_.send(std::move(answer), error ? Result<>{.error = error} : files_.write(slots));
}

void LocalGames::showSlots(const std::string& title, int limit, Chosen chosen) {
    // Unlike the other screens this one has a caller waiting for a choice, so it is answered even
    // when signed out.
    if (!connected_) return outbox_.send(std::move(chosen), slotChoice::None{});
    std::vector<Slot> listed;
    for (const auto& [name, slot] : readSlots().value) {
        if (std::ssize(listed) < limit) listed.push_back(slot);
    }
    screens_->showSlots(title, listed, [this, chosen](const SlotChoice& choice) { outbox_.send(chosen, choice); });
}

Result<> LocalGames::loadAccount() {
    if (account_) return {};
    auto [account, error] = files_.readAccount();
    // A failed read leaves `account_` empty, and the next call tries again.
    if (!error) account_ = std::move(account);
    return {.error = error};
}

Result<GamesService::Session> LocalGames::setSignedIn(bool signedIn) {
    auto error = loadAccount().error;
    if (!error && account_->signedIn != signedIn) {
        account_->signedIn = signedIn;
        error = files_.write(*account_).error;
        // Taken back so that memory does not run ahead of the file, and a repeated call sees a
        // difference and writes again.
        if (error) account_->signedIn = !signedIn;
    }
    connected_ = signedIn && !error;
    return {signedIn ? Session::loggedIn : Session::loggedOut, error};
}

Result<Slots> LocalGames::readSlots() {
    return connected_ ? files_.readSlots() : Result<Slots>{.error = "You are not signed in."};
}

Scope::Action LocalGames::deferred(Scope::Action action) {
    return [this, action = std::move(action)] {
        if (action) outbox_.send(action);
    };
}

}  // namespace crag
