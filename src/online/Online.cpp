/*
 * Fills in a provider for each service the caller did not supply, then builds the overlay, games,
 * photo and posting parts on top of them. Construction also starts the clients: Twitter on every
 * device, adverts and analytics on all but a desktop. A finished rewarded video comes back to the
 * game as a RewardedVideoEnded event.
 */
#include "online/Online.hpp"

#include "core/Game.hpp"
#include "online/panels/AdvertPanels.hpp"
#include "online/panels/GamesPanels.hpp"
#include "services/CurlUploader.hpp"
#include "services/FileAnalytics.hpp"
#include "services/ServiceConfig.hpp"
#include "services/games/LocalGames.hpp"
#include "services/social/Unavailable.hpp"

namespace crag {
namespace {

Services withShippedProviders(Services services, Game& game) {
    using std::make_shared;
    Engine& engine = game.engine;
    auto& [config, games, adverts, analytics, twitter, facebook, uploader] = services;
    // The configuration comes first because LocalGames is built from it. The names are references
    // into the local `services`, so each assignment fills the struct that is returned.
    if (!config) config = make_shared<ServiceConfig>(ServiceConfig::load(engine.resources / "services.json"));
    if (!games)
        games = make_shared<LocalGames>(engine.loop, engine.documents, *config, std::make_unique<GamesPanels>(game));
    if (!adverts) adverts = make_shared<AdvertPanels>(game);
    if (!analytics) analytics = make_shared<FileAnalytics>(engine.documents, engine.system);
    if (!twitter) twitter = make_shared<UnavailableTwitter>(engine.loop);
    if (!facebook) facebook = make_shared<UnavailableFacebook>(engine.loop);
    if (!uploader) uploader = make_shared<CurlUploader>(engine.loop);
    return services;
}

}  // namespace

// Members are built in the order of their declaration, so `services_` must stay declared ahead of
// `gpgs` and `posting`, which take references into it.
Online::Online(Game& game, ServiceOverrides overrides)
    : game_(game),
      services_(withShippedProviders(std::move(overrides), game)),
      waiting(game),
      gpgs(game, *services_.games, *services_.config, waiting),
      photos(game),
      posting(game, services_, waiting) {
    const ServiceKeys& keys = services_.config->keys;
    services_.twitter->start(keys.twitterKey, keys.twitterSecret);

    const Device device = game.engine.system.device();
    if (device == Device::desktop) return;
    adverts().start(device == Device::android ? keys.androidAdverts : keys.iosAdverts, [&game](Adverts::Report report) {
        if (report == Adverts::Report::rewardedVideoFinished) game.post(RewardedVideoEnded{});
    });
    adverts().hideBanner();
    analytics().start({services_.config->analyticsBuild, keys.analyticsKey, keys.analyticsSecret});
}

void Online::openRatingPage() {
    System& system = game_.engine.system;
    if (system.device() == Device::desktop) return;
    const ServiceConfig& config = *services_.config;
    const StoreEntry& store = system.device() == Device::android ? config.androidStore : config.iosStore;
    if (!store.id.empty()) system.openUrl(store.page + store.id);
}

}  // namespace crag
