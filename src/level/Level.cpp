/*
 * Checks a map, registers its tile types with the game, and turns placements into objects by
 * finding a builder for each category. `drawDynamicTiles` is the way back to the starting state:
 * it ends the run, drops the dynamic objects and shared states, and builds the dynamic placements
 * again, leaving the static ones standing. `startRun` then sets things moving.
 */
#include "level/Level.hpp"

#include <fmt/core.h>

#include "platform/base/Error.hpp"

namespace crag {
namespace {

/// The map's bottom edge lies this far above that of the screen.
constexpr float bottomMargin = 120;

// Called while `map` is initialized, before `layers`, so a bad map throws before any group has
// been added to the parent.
const LevelMap& checked(const LevelMap& map, const BuilderMap& builders) {
    const auto check = [&](const std::string& category) {
        if (builders.contains(category)) return;
        throw Error(fmt::format("the map {} is invalid: it names the unknown category \"{}\"", map.name, category));
    };
    for (const Placement& record : map.statics) check(record.category);
    for (const Placement& record : map.dynamics) check(record.category);
    for (const TileRecord& tile : map.tiles) {
        if (map.customPieces.contains(tile.type)) check(tile.category());
    }
    return map;
}

}  // namespace

Level::Level(Game& game, Group& parent, const LevelMap& map, const BuilderMap& builders)
    : game(game),
      map(checked(map, builders)),
      yOffset(game.screen().height() - map.size.y - bottomMargin),
      layers(parent),
      builders_(builders) {
    declareTiles();
    scope().on<GameFinished>([this] { stopRun(); });
}

Level::~Level() {
    // The members still exist while this body runs, so what reacts to the nodes going can still
    // reach them.
    layers.root.remove();
}

void Level::declareTiles() {
    for (const TileRecord& tile : map.tiles) {
        game.common.tileTypes[tile.type] = tile;
        if (!tile.properties.isTrue("parallaxOK")) continue;
        game.common.parallaxOK[tile.properties.text("decorationType", "")].types.push_back(tile.type);
    }
}

const TileRecord& Level::tile(std::string_view type) const {
    const auto found = game.common.tileTypes.find(type);
    if (found != game.common.tileTypes.end()) return found->second;
    throw Error(fmt::format("the map {} is invalid: it has no tile of the type \"{}\"", map.name, type));
}

void Level::build(const Placement& record) {
    if (const auto builder = builders_.find(record.category); builder != builders_.end()) {
        builder->second(*this, record);
    }
}

void Level::buildAll(const std::vector<Placement>& records) {
    // Works on a copy, because the map is kept for the next rebuild and must stay in map
    // coordinates. With a screen 1000 high and a map 800 high, `yOffset` is 80, and a record at y
    // 100 is built at 180.
    for (Placement record : records) {
        record.position.y += yOffset;
        build(record);
    }
}

void Level::drawDynamicTiles() {
    // Comes before the layers are emptied, so that objects that close with them cannot freeze or
    // resume the world.
    stopRun();
    game.post(DesignMode{});
    layers.refreshDynamic();
    shared_.clear();
    endLevel40 = false;
    buildAll(map.dynamics);
    camera.tracking(player.cart);
}

void Level::startRun() {
    // Set before the post, so that listeners to PlayMode already find the level running.
    running_ = true;
    game.post(PlayMode{});
}

void Level::keepWhileOpen(Scope& scope, std::shared_ptr<void> object) {
    // The captured pointer keeps the object alive once `spawn` has let go of its own.
    scope.onClose([&loop = scope.loop(), object = std::move(object)] { loop.retire(object); });
}

}  // namespace crag
