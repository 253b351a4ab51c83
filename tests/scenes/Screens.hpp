// The fixture of the screens' tests: the game with stand-ins for the adverts and the level scene.
#pragma once

#include "support/Course.hpp"

namespace crag {

struct AdvertsSpy final : Adverts {
    void start(const std::string&, Listener listener) override { report = std::move(listener); }
    void showBanner() override { banner = true; }
    void hideBanner() override { banner = false; }
    void showInterstitial() override { ++interstitials; }
    void showRewardedVideo() override { ++videos; }

    Listener report;
    bool banner = false;
    int interstitials = 0;
    int videos = 0;
};

class Screens : public TestGame {
public:
    explicit Screens(Device device = Device::desktop, const std::filesystem::path& documents = {},
                     std::optional<Vec2> pixels = {});

    void open(std::string_view scene, SceneParams params = {});

    /// Opens the results as the level scene does after such a run.
    void finish(int level, int cans, std::optional<Millis> time, SceneParams params = {});
    void finishTimed(int level, int cans, int coins, SceneParams params = {});

    /// Stores the cans of a theme's first levels: three each, until they are used up.
    void earn(Theme theme, int cans);
    void earnOn(int level, int cans);
    void attempt(int level, int times);

    /// Each of these waits for the change of scene that may follow.
    void press(std::string_view label);
    void press(Vec2 point);
    void pressBack();

    LevelRecord recordOf(int level);
    Common& common() { return game().common; }
    AdvertsSpy& adverts() { return static_cast<AdvertsSpy&>(app().online().adverts()); }

private:
    void makeCurrent(int level);
};

}  // namespace crag
