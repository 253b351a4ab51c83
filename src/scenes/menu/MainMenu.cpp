/*
 * Paints the title picture from separate images, back to front, and puts the navigation buttons
 * and the games service area over it. The picture and buttons are made once, in the constructor,
 * while the service area is brought up to date each time the scene is about to enter.
 */
#include "scenes/menu/MainMenu.hpp"

#include "platform/display/Sprite.hpp"

namespace crag {

MainMenu::MainMenu(const PageSetup& setup) : Page(setup) {
    addPoster();
    addButtons();
    services_ = view().add<ServicesArea>({.position = {300, screen().height() - 125}}, game(), online());
}

void MainMenu::willEnter() {
    services_->resumeSession();
}

void MainMenu::addPoster() {
    Art& art = game().art;
    const Vec2 center = screen().center();

    // A narrow screen loses the right end of the landscape, which is better than squeezing it.
    const Picture landscape = art.picture("title/backGround");
    // A picture of 1600 by 800 on a screen of 1200 by 800 stays 1600 wide, and the clip below cuts
    // off the last 400. A screen wider than the picture's shape stretches it instead.
    const float width = std::max(screen().width(), screen().height() * landscape.size.x / landscape.size.y);
    view().add<Image>({.anchor = anchor::topLeft, .size = Vec2{width, screen().height()}}, landscape);
    view().setClip(Rect::at({}, screen().size));

    const Vec2 vehicle = screen().size * Vec2{0.27f, 0.51f};
    addVortex({.position = vehicle + Vec2{270, -70}});
    // Up to a width of 1420 the second term is the smaller and keeps the vortex 690 from the right
    // edge; beyond that it stays near the centre.
    addVortex({.position = {std::min(center.x + 20, screen().width() - 690), screen().height() - 210}});
    view().add<Image>({.position = vehicle}, art.picture("title/vehicle"));
    view().add<Image>({.position = screen().size * Vec2{0.84f, 0.29f}}, art.picture("title/missile"));
    view().add<Image>({.position = {center.x, 20}, .anchor = anchor::top}, art.picture("title/title"));
}

void MainMenu::addVortex(const Pose& pose) {
    view().add<Sprite>(pose, game().art.sheet("vortex"), Sequence{1, 32, 1280ms})->play();
}

void MainMenu::addButtons() {
    // The three buttons meet at this point: play stands above it, credits lies below to the right
    // and options below to the left.
    const auto buttons = view().add<Group>({.position = screen().size - Vec2{326, 180}});
    const auto addButton = [&](std::string_view picture, Vec2 anchor) {
        return buttons->add<Image>({.anchor = anchor}, game().art.picture(picture));
    };
    addButton("title/playButton", anchor::bottom)->onPress([this] { game().navigation.go(scene::levelSelect); });
    addButton("title/creditsButton", anchor::topLeft)->onPress([this] { game().navigation.go(scene::credits); });
    addButton("title/optionsButton", anchor::topRight)->onPress([this] {
        game().post(OptionsScreen{});
        game().navigation.go(scene::options);
    });
}

}  // namespace crag
