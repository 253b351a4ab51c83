/*
 * Completes the start-up by loading the stored theme and registering the fonts, once the members
 * that Game.hpp initialises exist.
 */
#include "core/Game.hpp"

#include "core/Config.hpp"
#include "core/FontNames.hpp"

namespace crag {

Game::Game(Engine& engine) : engine(engine) {
    // Set directly, because `chooseTheme` would store again what was just read.
    common.currentThemeOption = settings.storedTheme();
    if (forcesTwins(engine.system.model())) log.print("forcing suffix @2x");
    if (engine.system.device() == Device::desktop) log.initialisePrint();

    const auto fonts = engine.resources / "fonts";
    engine.fonts.add(font::system, fonts / "OpenSans-Bold.ttf");
    engine.fonts.add(font::timeBurner, fonts / "Play-Bold.ttf");
    engine.fonts.add(font::digital, fonts / "DSEG7ClassicMini-Bold.ttf");
    engine.fonts.add(font::eraser, fonts / "CabinSketch-Bold.ttf");
}

}  // namespace crag
