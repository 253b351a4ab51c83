/*
 * Builds the bar of available pieces, one item for each inventory entry, side by side in a single
 * row. Touching an item with pieces left creates an unplaced design piece and passes it the same
 * touch, so that the drag carries on in that piece. Items recount on `UpdateHowMany`, which design
 * pieces post once the inventory has changed.
 */
#include "editor/Palette.hpp"

#include "core/FontNames.hpp"
#include "level/Level.hpp"
#include "level/LevelEvents.hpp"
#include "ui/SquareButton.hpp"

namespace crag {
namespace {

constexpr float barMargin = 20;
constexpr float gap = 10;
constexpr Vec2 largestPicture{200, 0.9f * tuning::buttonSize};
constexpr float leastItemWidth = 100;
constexpr Vec2 countBoxSize{30, 43};

// One factor serves both sides and so keeps the proportions: 400 by 50 under a limit of 200 by 90
// becomes 200 by 25. The 1 keeps small pictures from being enlarged.
Vec2 shrunkToFit(Vec2 size, Vec2 limit) {
    return size * std::min({1.0f, limit.x / size.x, limit.y / size.y});
}

}  // namespace

PaletteItem::PaletteItem(Stage& stage, Level& level, const InventoryEntry& entry) : Group(stage), entry_(entry) {
    const TileRecord& tile = level.tile(entry.type);
    const Vec2 pictureSize = shrunkToFit(tile.size, largestPicture);
    const Vec2 size{std::max(pictureSize.x, leastItemWidth), largestPicture.y};
    add<Rectangle>({.anchor = anchor::left}, size, color::black.withAlpha(0.2f));
    // A low picture sinks out from under the count.
    const float sink = std::min(countBoxSize.y / 2, (size.y - pictureSize.y) / 3);
    add<Image>({.position = {size.x / 2, sink}, .size = pictureSize},
               level.game.art.tilePicture(tile, entry.userPiece.text("dragIndex")));
    countBox_ = add<Rectangle>({.position = {0, -size.y / 2}, .anchor = anchor::topLeft}, countBoxSize, color::black);
    count_ = add<Text>({}, "", TextStyle{font::system, 36});
}

/// The box widens for a count that it cannot hold, such as one of two digits or below zero.
void PaletteItem::recount() {
    constexpr float padding = 4;
    count_->setText(std::to_string(entry_.remaining()));
    countBox_->setSize({std::max(countBoxSize.x, count_->width() + 2 * padding), countBoxSize.y});
    count_->setPosition(countBox_->bounds().center());
    setAlpha(isActive() ? 1 : 0.5f);
}

Palette::Palette(Stage& stage, Level& level, UserPieces& pieces) : Group(stage), level_(level), pieces_(pieces) {
    const Screen& screen = level.game.screen();
    const float middle = screen.height() - tuning::bottomBlockSize / 2;
    const float barWidth = screen.width() - 2 * barMargin;
    addPlate(*this, {.position = {screen.center().x, middle}}, {barWidth, tuning::buttonSize});

    const auto row = add<Group>({.position = {barMargin + gap, middle}});
    for (const InventoryEntry& entry : pieces.returnSummaryTable()) addItem(*row, entry);
    // Only the width is squeezed: a row of 1200 in a room of 900 gets a horizontal scale of 0.75.
    // This has to follow the loop, since the row's width depends on its items.
    if (const float room = barWidth - 2 * gap; row->width() > room) row->setScale({room / row->width(), 1});
}

void Palette::addItem(Group& row, const InventoryEntry& entry) {
    const float left = items_.empty() ? 0 : items_.back()->bounds().right() + gap;
    const auto item = items_.emplace_back(row.add<PaletteItem>({.position = {left, 0}}, level_, entry));
    DesignPiece::prepare(level_, {.type = entry.type, .properties = entry.userPiece});
    item->recount();
    scope().on<UpdateHowMany>([item] { item->recount(); });
    scope().listen(item->touched, [this, item](const Touch& touch) {
        if (touch.phase == Phase::began && item->isActive()) takePiece(item->entry(), touch);
        return true;
    });
}

void Palette::takePiece(const InventoryEntry& entry, const Touch& touch) {
    // An entry's count drops only at the first allowed drop. Without this check, two fingers could
    // both take the last piece.
    const bool oneIsUnderWay = latest_ && !latest_->isPlaced();
    if (oneIsUnderWay) return;
    latest_ = DesignPiece::create(level_, pieces_,
                                  {.type = entry.type,
                                   .rank = entry.rank,
                                   .position = level_.layers.world->contentToLocal(touch.position),
                                   .properties = entry.userPiece});
    // Reaches `feel` as an ordinary first touch, which picks the piece up and gives it the focus.
    latest_->touched.emit(touch);
}

}  // namespace crag
