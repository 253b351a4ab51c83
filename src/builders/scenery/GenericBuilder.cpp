// Builds what its tile alone describes: ground, planks, ramps and decorations.
#include "builders/Builders.hpp"
#include "core/Freeze.hpp"
#include "level/LevelObject.hpp"

namespace crag {
namespace {

/// Neighbours overlap by this much, so that no seam opens between them.
constexpr Vec2 overlap{1, 1};

// The first match wins: glare, then the tile's special layer, then the record's own layer. A name
// that matches no layer falls through to the static layer.
Group& layerFor(const Layers& layers, const Properties& tile, const Placement& record) {
    if (tile.has("nightModeGlare")) return *layers.dynamicFront;
    if (const auto special = layers.named(tile.text("specialLayer", ""))) return *special;
    if (const auto own = layers.named(record.layer)) return *own;
    return *layers.staticLayer;
}

// With randomFrames 3, a frameIndex of "a" becomes "a1", "a2" or "a3". Below 1 the name stays as
// it is, and the cap of 1000 keeps the conversion to int in range.
Picture pictureFor(Level& level, const TileRecord& tile) {
    std::string frame = tile.properties.text("frameIndex", "");
    if (const float choices = tile.properties.number("randomFrames", 0); choices >= 1) {
        frame += std::to_string(level.game.engine.random.between(1, static_cast<int>(std::min(choices, 1000.0f))));
    }
    return level.game.art.tilePicture(tile, frame);
}

Terrain terrainOf(const Properties& tile) {
    const auto name = tile.text("terrainType");
    return name == "mud" ? Terrain::mud : name == "water" ? Terrain::water : Terrain::none;
}

// A missing or unknown collision filter counts as platform. The body starts fixed, also for a tile
// that moves in play.
BodyDef bodyFor(const Properties& tile) {
    return {
        .type = BodyType::fixed,
        .shape = shape::Traced{tile.number("outlineCourseness", 6)},
        .material = {.density = tile.number("physicsDensity", 4), .friction = 5, .bounce = tile.number("bounce", 0)},
        .filter = filterOf(categoryNamed(tile.text("collisionFilter", "")).value_or(Category::platform)),
        .sensor = tile.isTrue("isSensor")};
}

// The body is made dynamic before the resume, since it was built as fixed.
void moveInPlay(Node& tile) {
    tile.scope().on<PauseMode>([&tile] { freeze::pause(tile); });
    tile.scope().on<PlayMode>([&tile] {
        tile.body().setType(BodyType::dynamic);
        freeze::resume(tile);
    });
}

}  // namespace

void builders::genericBuilder(Level& level, const Placement& record) {
    const TileRecord& tile = level.tile(record.type);
    const Properties& keys = tile.properties;

    Pose pose = turnedAt(record);
    pose.size = tile.size + overlap;
    if (record.mirrored) {
        // Mirrored about its other corner, it keeps its footprint.
        pose.anchor = anchor::bottomRight;
        pose.scale.x = -1;
    }
    const auto image = layerFor(level.layers, keys, record).add<Image>(pose, pictureFor(level, tile));
    // Decorations stop here, with neither identity nor body.
    if (keys.text("hasPhysics") == "false") return;

    identityOf(*image) = {.id = keys.text("terrain", "platform"), .name = record.type, .terrainType = terrainOf(keys)};
    image->addBody(bodyFor(keys));
    makeDestructible(*image);
    // Without a physicsType the record's layer decides, so a piece on the layer "dynamic" moves
    // unless its tile says otherwise.
    if (keys.text("physicsType", record.layer) == "dynamic") moveInPlay(*image);
}

}  // namespace crag
