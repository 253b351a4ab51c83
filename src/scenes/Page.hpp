#pragma once

#include "core/Game.hpp"

namespace crag {

class Online;

/// What a scene of this game is made from.
struct PageSetup {
    SceneSetup scene;
    Game& game;
    Online& online;
};

/// The base of every scene of this game. Its constructor is the scene's creation.
class Page : public Scene {
protected:
    explicit Page(const PageSetup& setup) : Scene(setup.scene), game_(setup.game), online_(setup.online) {}

    Game& game() const { return game_; }
    Online& online() const { return online_; }
    const Screen& screen() const { return game_.screen(); }
    const SceneParams& params() const { return std::any_cast<const SceneParams&>(anyParams()); }

private:
    Game& game_;
    Online& online_;
};

}  // namespace crag
