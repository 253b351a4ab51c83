#pragma once

#include <any>
#include <map>
#include <memory>
#include <typeindex>

#include "core/Game.hpp"
#include "level/Camera.hpp"
#include "level/Controls.hpp"
#include "level/Layers.hpp"
#include "level/effects/NightLights.hpp"

namespace crag {

class Level;

/// Builds one level object into the level's layers.
using Builder = void (*)(Level&, const Placement&);
using BuilderMap = std::map<std::string, Builder, std::less<>>;

/// What others may know of the vehicle. Its nodes read as empty once it has exploded.
struct Player {
    Ref<Group> group;
    Ref<Node> cart;
    bool grounded = false;
    bool shielded = false;
    bool lockedCar = false;
};

/// One visit to a level: its map and layers, and all that its objects share.
class Level {
public:
    /// Throws an Error when the map names a builder that there is not.
    Level(Game& game, Group& parent, const LevelMap& map, const BuilderMap& builders);
    Level(const Level&) = delete;
    ~Level();

    /// Closes when the visit ends.
    Scope& scope() const { return layers.root->scope(); }

    /// The record of a run-time type.
    const TileRecord& tile(std::string_view type) const;
    bool isDesert() const { return game.common.currentThemeOption == Theme::desert; }

    /// At night, fire and flashes add their light to what lies behind them.
    Blend fireBlend() const { return map.nightMode ? Blend::add : Blend::normal; }

    /// `record` is in world coordinates.
    void build(const Placement& record);
    void buildStatics() { buildAll(map.statics); }

    /// Returns the course to its starting state, and puts the camera on the vehicle.
    void drawDynamicTiles();

    void startRun();
    void stopRun() { running_ = false; }

    /// From the start of a run until it is finished or the course is taken down, freezes included.
    bool isRunning() const { return running_ && layers.root; }

    /// The fall from the end platform of level 40 wins the run too.
    bool isWin(const GameFinished& end) const { return !end.dead || endLevel40; }

    /// Makes a level object, which lives until its scope closes.
    template <class Object, class... Arguments>
    void spawn(Arguments&&... arguments) {
        const auto object = std::make_shared<Object>(*this, std::forward<Arguments>(arguments)...);
        keepWhileOpen(object->scope(), object);
    }

    /// The one State that all objects of a kind share. It starts afresh whenever the course does.
    template <class State>
    State& shared() {
        std::any& state = shared_[typeid(State)];
        if (!state.has_value()) state = State{};
        return std::any_cast<State&>(state);
    }

    Game& game;
    const LevelMap& map;
    const float yOffset;  ///< The world y of the map's top edge.
    const Layers layers;
    Player player;
    Camera camera{*this};
    Controls controls{*this};
    NightLights nightLights{*this};
    bool endLevel40 = false;  ///< The vehicle has reached the end platform.

private:
    void declareTiles();
    void buildAll(const std::vector<Placement>& records);
    void keepWhileOpen(Scope& scope, std::shared_ptr<void> object);

    const BuilderMap& builders_;
    std::map<std::type_index, std::any> shared_;
    bool running_ = false;
};

}  // namespace crag
