/*
 * Draws one of two cards, a timed one with a row of small cans and coins or a fuel card with a
 * needle, and beneath it the best time if there is one. The tile keeps its own copy of the record,
 * which the drawing methods and the needle read later.
 */
#include "scenes/select/LevelTile.hpp"

#include <array>

#include "platform/display/Image.hpp"
#include "scenes/kit/Layout.hpp"
#include "ui/Lettering.hpp"

namespace crag {
namespace {

constexpr float bottomLine = 47;

/// In the order in which they fill.
constexpr std::array<Vec2, 5> timedCanPlaces{{{-30, 5}, {0, 5}, {30, 5}, {-15, -18}, {15, -18}}};

}  // namespace

LevelTile::LevelTile(Stage& stage, Game& game, int level, const LevelRecord& record) : Group(stage), record_(record) {
    if (record.timed) {
        addTimedCard(game.art, level);
    } else {
        fuelCard_ = add<FuelCard>({}, game.art, level, record.cans);
    }

    // A timed level without a best time leaves the bottom line empty.
    if (const auto best = game.progress.getTime(level)) {
        addBestTime(*best);
    } else if (!record.timed) {
        add<Image>({.position = {0, bottomLine}}, game.art.frame("fuel", "gasSymbol"));
    }
}

void LevelTile::swingNeedle(Scope& scope) {
    // The time passed on grows with the cans: none gives 300 ms, three give 1200 ms.
    if (fuelCard_) fuelCard_->swingNeedle(scope, (record_.cans + 1) * 300ms);
}

void LevelTile::addTimedCard(Art& art, int level) {
    add<Image>({}, art.frame("fuel", record_.triesExceeded() ? "timedFuelGuage" : "timedFuelGuageGreen"));
    addLabel(*this, {.position = {-47, -48}}, std::to_string(level), 24);

    const auto coins = add<Group>({.position = {60, -48}, .anchor = anchor::right});
    coins->add<Image>({.scale = Vec2::both(0.6f)}, art.frame("spinningCoin", "spinningCoin_0011_Layer-1"));
    addLabel(*coins, {.tint = color::black}, "X", 12);
    addLabel(*coins, {.tint = color::black}, std::to_string(record_.coins), 12);
    arrangeInRow(*coins, 3);

    for (int slot = 0; const Vec2 place : timedCanPlaces) {
        // The slot is compared before it is raised, so with 2 cans slots 0 and 1 are full and
        // slots 2 to 4 are ghosts.
        add<Image>({.position = place}, art.frame("fuel", slot++ < record_.cans ? "smallFuelCan" : "smallFuelGhost"));
    }
}

void LevelTile::addBestTime(Millis time) {
    const FormattedTime best = formatTime(time);
    // On a timed card the row moves from 47 to 32.
    const auto row = add<Group>({.position = {0, record_.timed ? bottomLine - 15 : bottomLine}, .tint = color::black});
    addDigits(*row, {.anchor = anchor::bottom}, best.shortForm() + ".", 20);
    addDigits(*row, {.anchor = anchor::bottom}, best.remainer, 14);
    arrangeInRow(*row, 2);
}

}  // namespace crag
