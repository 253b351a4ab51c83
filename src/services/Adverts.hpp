#pragma once

#include <functional>
#include <string>

namespace crag {

/// The advertising service. It shows nothing until it has been started.
class Adverts {
public:
    enum class Report { started, rewardedVideoFinished };
    using Listener = std::function<void(const Report&)>;

    virtual ~Adverts() = default;

    virtual void start(const std::string& applicationKey, Listener listener) = 0;

    /// The banner lies at the bottom of the screen.
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void showInterstitial() = 0;

    /// A video that is closed before its end is not reported.
    virtual void showRewardedVideo() = 0;
};

}  // namespace crag
