#pragma once

#include "platform/display/Group.hpp"
#include "services/Adverts.hpp"
#include "services/Answer.hpp"

namespace crag {

class Game;

/// Plain panels where an advertising service would show its adverts. Either video can be closed at any time.
class AdvertPanels final : public Adverts {
public:
    static constexpr Millis videoLength = 5s;

    explicit AdvertPanels(Game& game);
    ~AdvertPanels() override { layer_.remove(); }

    void start(const std::string& applicationKey, Listener listener) override;
    void showBanner() override;
    void hideBanner() override { banner_.remove(); }
    void showInterstitial() override;
    void showRewardedVideo() override;

private:
    void playVideo(std::string caption, Scope::Action finished);

    Game& game_;
    Listener listener_;
    Ref<Group> layer_;  ///< Made by `start`, so it lies above the scenes and below any notice.
    Ref<Group> banner_;
    Ref<Group> video_;
    Outbox outbox_;
};

}  // namespace crag
