/*
 * Lays the page out from back to front: landscape, dark panel, scrolling content, then the header.
 * Derived pages add their own content to the scroll view, which starts 100 below the top of the
 * screen.
 */
#include "scenes/kit/ScrollingPage.hpp"

#include "scenes/kit/Landscape.hpp"
#include "ui/Lettering.hpp"
#include "ui/SquareButton.hpp"

namespace crag {

ScrollingPage::ScrollingPage(const PageSetup& setup, std::string title, float bottomPadding) : Page(setup) {
    constexpr Vec2 belowHeader{0, 100};
    const Color background = game().common.colours().background;
    addLandscape(view(), game(), game().common.currentThemeOption);

    // Green lettering is hard to read on the bare sky.
    view().add<Rectangle>({.position = {screen().center().x, belowHeader.y}, .anchor = anchor::top},
                          screen().size * Vec2{0.7f, 1}, background * Color::grey(0.55f));
    scrollView_ = view().add<ScrollView>({.position = belowHeader}, screen().size - belowHeader, bottomPadding);

    // Added after the scroll view so that it lies over it: content moving up fades into the
    // background colour instead of being cut off at the header.
    view().add<Rectangle>({.position = belowHeader, .anchor = anchor::topLeft}, Vec2{screen().width(), 50},
                          Gradient{background, background.withAlpha(0)});
    addBackButton(view(), game().art, [this] { game().navigation.go(scene::mainMenu); });
    addLabel(view(), {.position = {screen().center().x, 10}, .anchor = anchor::top}, std::move(title), 72);
}

}  // namespace crag
