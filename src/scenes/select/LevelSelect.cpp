/*
 * Lays out the levels of the current theme on entering, from the progress stored at that moment,
 * and then starts the needles once the page has entered. One sum of cans decides whether the last
 * tile opens and whether the way from grass to desert appears. The order matters: the totals are
 * aligned with the edges of the grid, and the arrow with the totals. Pressing a tile stores its
 * level before moving to another scene.
 */
#include "scenes/select/LevelSelect.hpp"

#include "scenes/kit/Landscape.hpp"
#include "scenes/kit/Layout.hpp"
#include "ui/Lettering.hpp"
#include "ui/SquareButton.hpp"

namespace crag {

LevelSelect::LevelSelect(const PageSetup& setup) : Page(setup) {
    addLandscape(view(), game(), theme());
    addBackButton(view(), game().art, [this] { game().navigation.go(scene::mainMenu); });
}

void LevelSelect::willEnter() {
    game().navigation.returnTo = scene::mainMenu;
    game().common.clearPickups();

    const auto records = game().progress.getAllLevelData(theme());
    // Counts every level, the last one included. The list must not be empty, since its last record
    // is read here and again below.
    const int cans = game().progress.checkLevels(theme()).cansBeforeLastLevel + records.back().cans;
    const bool enoughCans = cans >= tuning::requiredCoinsForNextLevel;
    // Must run before an arrow is added, because addTotals sets footerMiddle_. Until then it is 0,
    // and the arrow would stand at the top edge.
    addTotals(addGrid(enoughCans)->bounds(), cans);

    constexpr float arrowInset = 150;
    if (theme() == Theme::desert) {
        // The way back to grass is open whatever the count. The way to desert also asks for at
        // least one can on the last grass level.
        addThemeArrow(Theme::grass, arrowInset, -90);
    } else if (enoughCans && records.back().cans > 0) {
        addThemeArrow(Theme::desert, screen().width() - arrowInset, 90);
    }
}

void LevelSelect::didEnter() {
    for (const auto& tile : tiles_) tile->swingNeedle(needles_);
}

Ref<Group> LevelSelect::addGrid(bool lastLevelOpen) {
    constexpr int columns = 5;
    constexpr Vec2 gap{20, 20};
    const auto grid = view().add<Group>({.position = screen().center() - Vec2{0, 50}});
    grid->anchorChildren();

    for (int place = 0; const LevelRecord& record : game().progress.getAllLevelData(theme())) {
        const int index = place + 1;
        const int level = levelNumber(theme(), index);
        const auto tile = tiles_.emplace_back(grid->add<LevelTile>({}, game(), level, record));
        // Places count from 0 and fill row by row: place 7 lands in column 7 % 5 = 2 and row 7 / 5
        // = 1.
        const Vec2 cell{static_cast<float>(place % columns), static_cast<float>(place / columns)};
        // The first tile sets the spacing for all of them, so a tile of another size does not
        // break the grid.
        tile->setPosition(cell * (tiles_.front()->size() + gap));
        if (index < levelsPerTheme || lastLevelOpen) {
            // The record is captured as a copy, so a later press does not depend on the list that
            // this loop walks.
            tile->onPress([this, level, record] { open(level, record); });
        } else {
            tile->setAlpha(0.5f);
        }
        ++place;
    }
    return grid;
}

void LevelSelect::open(int level, const LevelRecord& record) {
    game().common.currentLevel = level;
    // A level whose tries are used up leads to its result page and cannot be played again from
    // here.
    game().navigation.go(record.triesExceeded() ? scene::levelCompleteTimed : scene::gameScene);
}

/// The totals hang from the footer line, so that on the lowest screens they keep clear of the grid above.
void LevelSelect::addTotals(const Rect& grid, int cans) {
    const auto time = view().add<Group>({.position = {grid.x, footerLine()}, .anchor = anchor::topLeft});
    time->add<Image>({}, game().art.picture("controls/clock"));
    addDigits(*time, {}, "= " + formatTime(game().progress.totalAllTime()).shortForm(), 36);
    arrangeInRow(*time, 10);

    const auto fuel = view().add<Group>({.position = {grid.right(), footerLine()}, .anchor = anchor::topRight});
    fuel->add<Image>({}, game().art.frame("fuel", "gas_canCartoon"));
    addLabel(*fuel, {}, "= " + std::to_string(cans) + " / " + std::to_string(tuning::requiredCoinsForNextLevel), 42);
    arrangeInRow(*fuel, 10);
    footerMiddle_ = time->bounds().center().y;
}

void LevelSelect::addThemeArrow(Theme target, float x, float rotation) {
    const auto arrow = view().add<Image>(
        {.position = {x, footerMiddle_}, .rotation = rotation, .size = Vec2::both(tuning::buttonSize / 2)},
        game().art.picture("controls/up"));
    arrow->onTouch([this, target](const Touch& touch) {
        // Acts when the touch ends, but returns true for its other phases too.
        if (touch.phase == Phase::ended) {
            game().chooseTheme(target);
            game().navigation.go(scene::returnScene);
        }
        return true;
    });
}

}  // namespace crag
