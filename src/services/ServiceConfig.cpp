/*
 * Reads the settings from a JSON file and then fills in the keys from environment variables.
 * Whatever neither source provides stays at its default, which for a text is empty.
 */
#include "services/ServiceConfig.hpp"

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/base/Error.hpp"

namespace crag {

// A name that the file lacks keeps its default instead of throwing. The keys are left out of the
// ServiceConfig list below, so nothing in the file can set them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AchievementEntry, role, id, title, description, hidden)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LeaderboardEntry, role, id, title)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreEntry, page, id)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ServiceConfig, webServer, webSite, analyticsBuild, androidStore,
                                                iosStore, achievements, leaderboards)

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives a null pointer, from which no string may be made.
    return value ? value : "";
}

ServiceKeys keysOfEnvironment() {
    return {
        .twitterKey = environment("CRAG_TWITTER_KEY"),
        .twitterSecret = environment("CRAG_TWITTER_SECRET"),
        .androidAdverts = environment("CRAG_ADVERTS_KEY_ANDROID"),
        .iosAdverts = environment("CRAG_ADVERTS_KEY_IOS"),
        .analyticsKey = environment("CRAG_ANALYTICS_KEY"),
        .analyticsSecret = environment("CRAG_ANALYTICS_SECRET"),
    };
}

}  // namespace

ServiceConfig ServiceConfig::load(const std::filesystem::path& file) try {
    // A file that cannot be opened reads as empty text, which is not valid JSON, so it ends in the
    // same handler as a damaged one.
    auto config = nlohmann::json::parse(std::ifstream{file}).get<ServiceConfig>();
    while (config.webServer.ends_with('/')) config.webServer.pop_back();
    config.keys = keysOfEnvironment();
    return config;
} catch (const nlohmann::json::exception&) {
    throw Error{file.string() + " is missing or damaged"};
}

}  // namespace crag
