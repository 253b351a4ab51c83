// What the outside services know this game by.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace crag {

struct AchievementEntry {
    std::string role;  ///< The game's own name for it.
    std::string id;
    std::string title;
    std::string description;
    bool hidden = false;  ///< Until it is revealed or unlocked.
};

struct LeaderboardEntry {
    std::string role;  ///< "Level" and the level's number.
    std::string id;
    std::string title;
};

struct StoreEntry {
    std::string page;  ///< The address of a game's page, up to its identifier.
    std::string id;
};

struct ServiceKeys {
    std::string twitterKey;
    std::string twitterSecret;
    std::string androidAdverts;
    std::string iosAdverts;
    std::string analyticsKey;
    std::string analyticsSecret;
};

/// A text that is empty is not configured.
struct ServiceConfig {
    /// Takes the keys from the environment and the rest from the file. Throws an Error that names a file which is
    /// missing or damaged.
    static ServiceConfig load(const std::filesystem::path& file);

    std::string webServer;  ///< Without a slash at the end.
    std::string webSite;
    std::string analyticsBuild;
    StoreEntry androidStore;
    StoreEntry iosStore;
    std::vector<AchievementEntry> achievements;
    std::vector<LeaderboardEntry> leaderboards;
    ServiceKeys keys;
};

}  // namespace crag
