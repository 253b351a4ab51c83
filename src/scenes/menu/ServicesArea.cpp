/*
 * Shows either a sign-in button or the service bar, depending on whether the service is connected.
 * redraw() rebuilds the content from that state, both on entering and when a login calls back.
 */
#include "scenes/menu/ServicesArea.hpp"

#include <vector>

#include "core/Game.hpp"
#include "online/Online.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {

ServicesArea::ServicesArea(Stage& stage, Game& game, Online& online) : Group(stage), game_(game), gpgs_(online.gpgs) {}

void ServicesArea::resumeSession() {
    // A setting that was never stored counts as signed out.
    if (game_.settings.gpgsLoggedIn.value_or(false) && !gpgs_.isConnected()) {
        // No previous scene means the game has just started; on later visits the login ignores the
        // waiting screen.
        const bool startingUp = game_.engine.scenes.previousName().empty();
        signIn({.userInitiated = false, .ignoreWaitingScreen = !startingUp});
    }
    redraw();
}

void ServicesArea::signIn(Gpgs::Login options) {
    // The area may be gone by the time the login answers, so the reference is tested first.
    options.callback = [self = Ref<ServicesArea>(*this)] {
        if (self) self->redraw();
    };
    gpgs_.login(std::move(options));
}

void ServicesArea::redraw() {
    clear();
    if (gpgs_.isConnected()) return addBar();
    add<Image>({}, game_.art.picture("controls/googleSignIn"))->onPress([this] { signIn({}); });
}

void ServicesArea::addBar() {
    const bool ios = game_.engine.system.device() == Device::ios;
    const auto bar = add<Image>({}, game_.art.picture(ios ? "controls/gameServicesIOS" : "controls/gameServices"));

    std::vector<Scope::Action> services;
    if (!ios) services.push_back([this] { gpgs_.showLeaderboards({.reload = true}); });
    services.push_back([this] { gpgs_.showAchievements(); });
    services.push_back([this] { gpgs_.showSavedGames(); });

    constexpr float emblemWidth = 57;
    // The width left beside the emblem is shared equally: a bar of 357 gives three areas of 100,
    // or two of 150 on iOS, which has no leaderboards entry.
    const Vec2 size{(bar->width() - emblemWidth) / services.size(), bar->height()};
    float x = bar->bounds().x + (ios ? 54.5f : 56.7f);
    for (Scope::Action& service : services) {
        const auto area = add<Rectangle>({.position = {x, 0}, .anchor = anchor::left, .visible = false}, size);
        // The areas are invisible, so they have to be made touchable explicitly.
        area->makeTouchable();
        area->onPress(std::move(service));
        x += size.x;
    }
}

}  // namespace crag
