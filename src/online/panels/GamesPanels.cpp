/*
 * Draws the leaderboards, the achievements and the list of saved games as panels, and hands the
 * player's choice back to the caller. Each of the three calls `open`, which replaces the current
 * panel, adds heading and back button and returns the area left for content. Cards then fill that
 * area, by Grid for the first two and as a column of rows for the saves. The player's ways out of
 * a panel go through closingThen, which removes it before the caller's action runs.
 */
#include "online/panels/GamesPanels.hpp"

#include <fmt/core.h>

#include "online/panels/Panel.hpp"
#include "platform/base/Error.hpp"
#include "ui/Lettering.hpp"
#include "ui/SquareButton.hpp"

namespace crag {
namespace {

constexpr float margin = 20;
constexpr float headingHeight = 150;
constexpr float gap = 8;
constexpr Color gold = tuning::buttonBorderColor;
constexpr Color faintInk = color::white.withAlpha(0.75f);

/// Equal cells that fill an area, row by row.
struct Grid {
    Rect area;
    int columns = 1;
    int count = 1;

    // A pitch is a cell plus one gap, and adding a gap to the area makes up for the last cell
    // having none after it. In 3 columns a width of 1000 gives (1000 + 8) / 3 = 336, so cells are
    // 328 wide. The row count rounds up: 26 items in 3 columns take 9 rows. A count of 0 would
    // give 0 rows to divide by, but the loops below then ask for no cell.
    Rect cell(int index) const {
        const auto place = [](int column, int row) {
            return Vec2{static_cast<float>(column), static_cast<float>(row)};
        };
        const Vec2 pitch = (area.size() + Vec2::both(gap)) / place(columns, (count + columns - 1) / columns);
        return Rect::at(area.point(anchor::topLeft) + pitch * place(index % columns, index / columns),
                        pitch - Vec2::both(gap));
    }
};

/// A group with its origin in the middle. One that is lit has the border of a button.
Ref<Group> addCard(Group& panel, Rect place, bool lit) {
    const auto card = panel.add<Group>({.position = place.center()});
    if (lit) {
        addPlate(*card, {}, place.size(), color::black.withAlpha(0.45f));
    } else {
        card->add<Rectangle>({}, place.size(), color::black.withAlpha(0.25f), Stroke{}, 8.0f);
    }
    return card;
}

// `scale` grows offsets and letters together: 1 for a grid cell, 3 for the single card, whose
// title then has size 72.
void addLeaderboard(Group& panel, Rect place, const LeaderboardRow& row, float scale) {
    const auto card = addCard(panel, place, row.best.has_value());
    addLabel(*card, {.position = {0, -22 * scale}}, row.title, 24 * scale);
    const Pose below{.position = {0, 20 * scale}, .tint = row.best ? gold : faintInk};
    if (row.best) {
        const FormattedTime time = formatTime(*row.best);
        addLabel(*card, below, time.shortForm() + "." + time.remainer, 28 * scale);
    } else {
        addLabel(*card, below, "No time yet", 18 * scale);
    }
}

void addAchievement(Group& panel, Rect place, const AchievementRow& row, Art& art) {
    using enum AchievementRow::State;
    const auto card = addCard(panel, place, row.state == unlocked);
    const Vec2 badge{-place.width / 2 + 32, 0};
    card->add<Circle>({.position = badge}, 22.0f, color::black.withAlpha(0.25f));
    if (row.state == unlocked)
        card->add<Image>({.position = badge, .size = Vec2{40, 32}}, art.picture("controls/tick"));
    if (row.state == hidden) addLabel(*card, {.position = badge, .tint = faintInk}, "?", 30);

    // Texts start 32 right of the badge's centre: in a card 328 wide the badge is at -132 and they
    // begin at -100.
    const float left = badge.x + 32;
    // A hidden row gives away neither its title nor its description.
    addLabel(*card,
             {.position = {left, -12}, .anchor = anchor::left, .tint = row.state == unlocked ? gold : color::white},
             row.state == hidden ? "Hidden" : row.title, 24);
    addLabel(*card, {.position = {left, 15}, .anchor = anchor::left, .tint = faintInk},
             row.state == hidden ? "Keep playing to reveal it" : row.description, 18);
}

/// The texts and the button of a row in the list of saved games.
void addChoice(Group& card, Art& art, const std::string& title, const std::string& details,
               const SquareButton::Look& look, Scope::Action action) {
    addLabel(card, {.position = {-170, -26}, .anchor = anchor::left}, title, 36);
    addLabel(card, {.position = {-170, 26}, .anchor = anchor::left, .tint = faintInk}, details, 24);
    card.add<SquareButton>({.position = {400, -18}}, art, look)->onPress(std::move(action));
}

void addCover(Group& card, Game& game, const std::string& path) try {
    const Picture cover = game.engine.pictures.load(path);
    // The smaller ratio fits the whole cover into 280 by 160 with its proportions kept: 560 by 400
    // gives min(0.5, 0.4) and is drawn 224 by 160.
    const float scale = std::min(280 / cover.size.x, 160 / cover.size.y);
    card.add<Image>({.position = {-340, 0}, .scale = Vec2::both(scale)}, cover);
} catch (const Error& error) {
    // The path comes from a file that anybody may have edited, and the save is good without its picture.
    game.log.print(error.what());
}

}  // namespace

void GamesPanels::showLeaderboards(const std::vector<LeaderboardRow>& rows, Scope::Action closed) {
    // The same test as in Gpgs::leaderBoardSubmit, so the summary must change along with it.
    const bool submits = game_.engine.system.device() == Device::android;
    const Rect area = open(rows.size() == 1 ? "Leaderboard" : "Leaderboards",
                           submits ? "Your best times" : "Times are entered on Android only", std::move(closed));
    if (rows.size() == 1) {
        constexpr Vec2 size{560, 340};
        return addLeaderboard(*panel_, Rect::at(game_.screen().center() - size / 2, size), rows.front(), 3);
    }
    const Grid grid{area, 8, static_cast<int>(rows.size())};
    for (int i = 0; i < grid.count; ++i) addLeaderboard(*panel_, grid.cell(i), rows[i], 1);
}

void GamesPanels::showAchievements(const std::vector<AchievementRow>& rows, Scope::Action closed) {
    const auto unlocked = std::ranges::count(rows, AchievementRow::State::unlocked, &AchievementRow::state);
    const Rect area = open("Achievements", fmt::format("{} of {} unlocked", unlocked, rows.size()), std::move(closed));
    const Grid grid{area, 3, static_cast<int>(rows.size())};
    for (int i = 0; i < grid.count; ++i) addAchievement(*panel_, grid.cell(i), rows[i], game_.art);
}

void GamesPanels::showSlots(const std::string& title, const std::vector<Slot>& slots, GamesService::Chosen chosen) {
    // The returned action copies `chosen` and `choice`, because it stays with the panel's buttons
    // after this function has returned.
    const auto choosing = [&](SlotChoice choice) { return [chosen, choice] { chosen(choice); }; };
    const Rect area = open(title, "Saved games", choosing(slotChoice::None{}));

    constexpr Vec2 rowSize{1000, 200};
    Rect row = Rect::at({area.center().x - rowSize.x / 2, area.y + margin}, rowSize);
    for (const Slot& slot : slots) {
        const auto card = addCard(*panel_, row, false);
        const FormattedTime played = formatTime(slot.playedTime);
        addCover(*card, game_, slot.coverImage);
        addChoice(*card, game_.art, slot.description,
                  fmt::format("Fuel cans: {}     Total time: {}:{}", slot.progress, played.hours, played.shortForm()),
                  {.icon = "controls/play", .label = "Load"}, closingThen(choosing(slotChoice::Load{slot.name})));
        // The list starts at 150 + 8 + 20 = 178, so two saves lie at 178 and 386 and the row for a
        // new save follows at 594.
        row.y += rowSize.y + gap;
    }
    const auto card = addCard(*panel_, row, false);
    addLabel(*card, {.position = {-340, 0}, .tint = faintInk}, "+", 144);
    addChoice(
        *card, game_.art, "Save your progress", slots.empty() ? "Nothing is saved yet" : "This replaces the saved game",
        {.icon = "controls/tick", .label = "Save", .iconSize = {75, 60}}, closingThen(choosing(slotChoice::NewSave{})));
}

Rect GamesPanels::open(std::string title, const std::string& summary, Scope::Action closed) {
    const Screen& screen = game_.screen();
    const Scope::Action close = closingThen(std::move(closed));
    panel_.remove();
    panel_ = addPanel(game_.engine.stage.root(), game_, game_.common.colours().background, close);
    addBackButton(*panel_, game_.art, close);
    addLabel(*panel_, {.position = {screen.center().x, 2}, .anchor = anchor::top}, std::move(title), 72);
    addLabel(*panel_, {.position = {screen.center().x, 112}}, summary + "  -  kept on this device", 26);
    // Below the heading, with a margin on the other three sides: a screen of 1280 by 800 leaves
    // {20, 158, 1240, 622}.
    return {margin, headingHeight + gap, screen.width() - 2 * margin, screen.height() - headingHeight - gap - margin};
}

Scope::Action GamesPanels::closingThen(Scope::Action action) {
    return [this, action = std::move(action)] {
        // Removed first, since the action may open another panel, which would be stored in
        // `panel_` and then be removed in its place.
        panel_.remove();
        action();
    };
}

}  // namespace crag
