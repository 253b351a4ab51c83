/*
 * Builds its whole content in the constructor, and from then on entering and leaving only start
 * and stop the music. The theme worked out there decides the trophy picture, the range in the
 * subtitle and which buttons appear.
 */
#include "scenes/results/ThemeEnd.hpp"

#include "online/Online.hpp"
#include "ui/Lettering.hpp"

namespace crag {
namespace {

std::string lastLevelOf(Theme theme) {
    return std::to_string(levelNumber(theme, levelsPerTheme));
}

}  // namespace

ThemeEnd::ThemeEnd(const PageSetup& setup) : ResultsPage(setup) {
    // The theme is that of the level before currentLevel, so currentLevel must already stand one
    // past the level that led here.
    const Theme theme = themeOfLevel(game().common.currentLevel - 1);
    addBackdrop(game().common.currentThemeOption);
    addTrophy(theme);
    addButtons(theme);

    const Vec2 center = screen().center();
    addLabel(view(), {.position = center - Vec2{0, 335}}, "Congratulations", 72);
    addLabel(view(), {.position = center - Vec2{0, 270}}, "Levels 1 - " + lastLevelOf(theme), 32);
    addLabel(view(), {.position = center + Vec2{0, 260}}, "Rate if you like the game and would like more levels.", 32);
}

void ThemeEnd::willEnter() {
    ResultsPage::willEnter();
    game().sound.playMusic(themeEndTrack);
}

void ThemeEnd::willExit() {
    ResultsPage::willExit();
    game().sound.stopMusic();
}

void ThemeEnd::addTrophy(Theme theme) {
    constexpr Vec2 offset{0, -110};
    // The name is put together from the last level's number, so another number of levels needs
    // pictures to match: a last level of 20 would ask for "themeEnd/20LevelsGold" or
    // "themeEnd/20LevelsSilver".
    const char* metal = game().progress.checkLevels(theme).perfect ? "Gold" : "Silver";
    addSpotlight(offset);
    view().add<Image>({.position = screen().center() + offset},
                      game().art.picture("themeEnd/" + lastLevelOf(theme) + "Levels" + metal));
}

void ThemeEnd::addButtons(Theme theme) {
    const auto row = addButtonRow(105);
    row->addButton("Rate", "rateApp", [this] { online().openRatingPage(); });
    row->addButton("Menu", "goToMenu", [this] { game().navigation.go(scene::levelSelect); });
    // No level is set on the way, so the game scene starts with the currentLevel that is already
    // stored.
    if (theme == Theme::grass) row->addButton("Next", "next", [this] { game().navigation.go(scene::gameScene); });
}

}  // namespace crag
