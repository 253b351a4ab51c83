#include "level/Level.hpp"
#include "level/scenery/Surroundings.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {

void loadBackGround(Level& level) {
    constexpr float fadeHeight = 75;
    constexpr float rimHeight = 10;
    const Screen& screen = level.game.screen();
    const Color sky = level.game.common.colours().background;
    const auto addBand = [&](Group& layer, float top, float height, Fill fill) {
        return layer.add<Rectangle>({.position = {0, top}, .anchor = anchor::topLeft}, Vec2{screen.width(), height},
                                    fill);
    };
    addBand(*level.layers.underLay, 0, screen.height(), sky);

    Group& overLay = *level.layers.overLay;
    const float fadeTop = tuning::bottomBlockSize - fadeHeight;
    addBand(overLay, 0, fadeTop, sky);
    addBand(overLay, fadeTop, fadeHeight, Gradient{sky, sky.withAlpha(0)});

    const float rimTop = screen.height() - tuning::bottomBlockSize;
    // Above and below, the bands hide the course wholly: drawing it there would be wasted. At the sides it reaches
    // as far as a shake of the stage can bare.
    level.layers.view->setShownArea({-screen.width(), fadeTop, 3 * screen.width(), rimTop - fadeTop});
    addBand(overLay, rimTop, rimHeight, Gradient{color::white, sky});
    const auto strip = addBand(overLay, rimTop + rimHeight, tuning::bottomBlockSize - rimHeight, sky);
    strip->onTouch([&camera = level.camera](const Touch& touch) {
        camera.lowerBackTouch = touch.isOver() ? std::nullopt : std::optional(touch.position);
    });
    strip->blockInput();
}

}  // namespace crag
