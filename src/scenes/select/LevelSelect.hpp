#pragma once

#include <vector>

#include "scenes/Page.hpp"
#include "scenes/select/LevelTile.hpp"

namespace crag {

/// The levels of the current theme, the totals of cans and time, and the way to the other theme.
class LevelSelect final : public Page {
public:
    explicit LevelSelect(const PageSetup& setup);

    void willEnter() override;
    void didEnter() override;
    void willExit() override { needles_.cancel(); }

private:
    Ref<Group> addGrid(bool lastLevelOpen);
    void addTotals(const Rect& grid, int cans);
    void addThemeArrow(Theme target, float x, float rotation);
    void open(int level, const LevelRecord& record);
    Theme theme() const { return game().common.currentThemeOption; }
    float footerLine() const { return screen().height() - 120; }

    Scope needles_{scope()};
    std::vector<Ref<LevelTile>> tiles_;
    float footerMiddle_ = 0;  ///< The theme arrows stand level with the totals.
};

}  // namespace crag
