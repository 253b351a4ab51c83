/*
 * Passes scene changes to the engine, bundling the fade with the parameters, which are moved along
 * rather than copied.
 */
#include "core/Navigation.hpp"

#include <utility>

#include "platform/Engine.hpp"

namespace crag {

void Navigation::go(std::string_view scene, SceneParams params, Millis fade) {
    engine_.scenes.go(scene, {fade, std::move(params)});
}

void Navigation::showOverlay(std::string_view scene, SceneParams params, Millis fade) {
    engine_.scenes.showOverlay(scene, {fade, std::move(params)});
}

void Navigation::goBack() {
    // The options are emptied before the move begins, so they serve one return; without them the
    // scene gets default parameters.
    go(returnTo, std::exchange(returnToOptions, {}).value_or(SceneParams{}));
}

}  // namespace crag
