/*
 * Builds a screen-filling group that stops input and turns the back key into a callback.
 */
#include "online/panels/Panel.hpp"

#include "core/Game.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {

Ref<Group> addPanel(Group& parent, Game& game, Color colour, Scope::Action onBack) {
    const auto panel = parent.add<Group>({});
    panel->add<Rectangle>({.anchor = anchor::topLeft}, game.screen().size, colour);
    panel->blockInput();
    panel->scope().listen(game.engine.stage.input.keyIntercepted, [onBack = std::move(onBack)](KeyChange change) {
        if (change.key != Key::back) return false;
        // The callback waits for the release, but the press is claimed too, so nothing beneath
        // sees half a keystroke.
        if (!change.down) onBack();
        return true;
    });
    return panel;
}

}  // namespace crag
