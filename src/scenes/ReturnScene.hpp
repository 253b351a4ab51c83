#pragma once

#include "scenes/Page.hpp"

namespace crag {

/// An empty scene that leads straight back to the one before it, which is thus built anew.
class ReturnScene final : public Page {
public:
    explicit ReturnScene(const PageSetup& setup) : Page(setup) { game().applyThemeBackground(); }

    void didEnter() override {
        scope().after(100ms, [this] { game().navigation.go(game().engine.scenes.previousName(), params()); });
    }

    /// The back key may have been quicker.
    void willExit() override { scope().cancel(); }
};

}  // namespace crag
