/*
 * Adds two buttons that work on the game's shared play mode. The first switches between design and
 * play and changes both icons to match; the second reads the mode at each press to decide what to
 * ask for.
 */
#include "level/ModeButtons.hpp"

#include "level/Level.hpp"
#include "level/LevelEvents.hpp"
#include "ui/SquareButton.hpp"

namespace crag {

void addModeButtons(Level& level) {
    Game& game = level.game;
    const auto add = [&](float fromCorner, std::string icon) {
        // `fromCorner` moves the center left from the corner position, so 0 is the corner itself.
        const Vec2 center{game.screen().width() - SquareButton::cornerInset - fromCorner, SquareButton::cornerInset};
        return level.layers.overLay->add<SquareButton>({.position = center}, game.art, SquareButton::Look{icon});
    };
    const auto playOrStop = add(0, "controls/play");
    const auto clearOrRestart = add(tuning::buttonSize + 30, "controls/clearLevel");

    playOrStop->onPress([&game, playOrStop, clearOrRestart] {
        const bool plays = game.common.playMode == Mode::design;
        game.common.playMode = plays ? Mode::play : Mode::design;
        playOrStop->setIcon(plays ? "controls/stop" : "controls/play");
        clearOrRestart->setIcon(plays ? "controls/restartLevel" : "controls/clearLevel");
        game.post(ChangePlayDesign{});
    });
    clearOrRestart->onPress([&game] {
        if (game.common.playMode == Mode::play) return game.post(ResetLevel{});
        // The count is updated after the deletion has been posted.
        game.post(DeleteAllPieces{});
        game.post(UpdateHowMany{});
    });
}

}  // namespace crag
