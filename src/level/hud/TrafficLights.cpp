/*
 * Puts up a panel with three dim lights, which a timer in `tag` brightens one a second with a
 * sound, and hands the panel to the caller, since nothing here removes it.
 */
#include "level/hud/TrafficLights.hpp"

#include <array>

#include "core/FontNames.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {

Ref<Group> addTrafficLights(Game& game, Group& parent, Scope& tag) {
    const auto panel = parent.add<Group>({.position = game.screen().center()});
    panel->blockInput();
    panel->add<Rectangle>({.position = {0, 10}}, Vec2{600, 220}, color::black, Stroke{}, 15.0f);
    panel->add<Text>({.position = {0, 95}}, "Measured levels can only be attempted twice",
                     TextStyle{font::timeBurner, 24});

    const auto addLight = [&](float x, Color color) {
        const RadialGradient glass{color, Color::grey(0.2f), 0.25f, 0.75f};
        return panel->add<Circle>({.position = {x, 0}, .alpha = 0.6f}, 75.0f, glass);
    };
    const std::array lights{addLight(-180, {0.8f, 0, 0.2f}), addLight(0, {0.8f, 0.8f, 0.2f}),
                            addLight(180, {0, 0.8f, 0.2f})};
    tag.repeat(1s, lights.size(), [&game, lights](int count) {
        // `count` runs from 1 to 3, so the lights go on in the order of the array, from left to
        // right.
        lights[count - 1]->setAlpha(1);
        game.sound.playSound(Sfx::trafficLights);
    });
    return panel;
}

}  // namespace crag
