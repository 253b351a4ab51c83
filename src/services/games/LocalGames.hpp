#pragma once

#include <memory>

#include "services/games/GamesFiles.hpp"
#include "services/games/GamesScreens.hpp"

namespace crag {

struct ServiceConfig;

/// A games service for one player that keeps everything on this device, in files of its own. It does nothing for a
/// player who is not signed in.
class LocalGames final : public GamesService {
public:
    LocalGames(Loop& loop, Documents& documents, const ServiceConfig& config, std::unique_ptr<GamesScreens> screens);

    void start(Answer<> answer) override;

    /// A sign-in that the player did not ask for only takes up an earlier one.
    void signIn(bool userInitiated, Answer<Session> listener) override;
    void signOut() override;
    bool isSignedIn() const override { return connected_; }

    void reloadLeaderboards() override {}
    void showLeaderboards(const std::optional<std::string>& id, Scope::Action closed) override;
    void submitScore(const std::string& id, Millis score) override;

    void reloadAchievements() override {}
    void showAchievements(Scope::Action closed) override;
    void reveal(const std::string& id) override;
    void unlock(const std::string& id) override;

    void openSlot(const std::string& name, bool create, Answer<Slot> answer) override;
    void saveSlot(const Slot& slot, Answer<> answer) override;
    void showSlots(const std::string& title, int limit, Chosen chosen) override;

private:
    Result<> loadAccount();
    Result<Session> setSignedIn(bool signedIn);
    Result<Slots> readSlots();
    Scope::Action deferred(Scope::Action action);

    const ServiceConfig& config_;
    std::unique_ptr<GamesScreens> screens_;
    GamesFiles files_;
    std::optional<Account> account_;  ///< Read when the service starts.
    bool connected_ = false;
    Answer<Session> sessionListener_;
    Outbox outbox_;
};

}  // namespace crag
