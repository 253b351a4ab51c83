#pragma once

#include <memory>

#include "online/Gpgs.hpp"
#include "online/PhotoCapture.hpp"
#include "online/Posting.hpp"
#include "services/Adverts.hpp"
#include "services/Analytics.hpp"
#include "ui/Waiting.hpp"

namespace crag {

class FacebookService;
class TwitterClient;
class Uploader;

/// The configuration, and a provider for each outside service.
struct Services {
    std::shared_ptr<const ServiceConfig> config;
    std::shared_ptr<GamesService> games;
    std::shared_ptr<Adverts> adverts;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<TwitterClient> twitter;
    std::shared_ptr<FacebookService> facebook;
    std::shared_ptr<Uploader> uploader;
};

/// Those that are left empty are the shipped ones.
using ServiceOverrides = Services;

/// All of the game that talks to an outside service. Making it starts the services that the device has.
class Online {
    Game& game_;
    Services services_;

public:
    explicit Online(Game& game, ServiceOverrides overrides = {});

    /// A desktop starts neither, so there every call does nothing.
    Adverts& adverts() const { return *services_.adverts; }
    Analytics& analytics() const { return *services_.analytics; }

    /// Opens the game's page in the device's store, when one is configured.
    void openRatingPage();

    Waiting waiting;
    Gpgs gpgs;
    PhotoCapture photos;
    Posting posting;
};

}  // namespace crag
