/*
 * Drops rocks from one point on a repeating timer. Play mode starts the timer and pause mode
 * cancels it. A tick that finds a free place takes it and adds a rock to the dynamic layer. When a
 * rock is destroyed, its place comes back unless the tile has dontReplenish.
 */
#include "builders/Builders.hpp"
#include "level/LevelObject.hpp"

namespace crag {
namespace {

/// Drops rocks from one point, one after another, while it has places for them.
class RockSpawner final : public LevelObject {
public:
    RockSpawner(Level& level, const Placement& record, const TileRecord& tile)
        : LevelObject(level),
          source_(record.position + Vec2{tile.size.x / 2, 0}),
          interval_(tile.properties.number("speed", 0)),
          freePlaces_(static_cast<int>(tile.properties.number("maxNumber", 0))),
          stopsWhenFull_(tile.properties.has("dontReplace")),
          replenishes_(!tile.properties.has("dontReplenish")) {
        livesWith(layers().dynamic->add<Group>({}));
        for (const auto& [key, frame] : tile.properties.all()) {
            if (key.starts_with("object")) shapes_.push_back(art().tilePicture(tile, frame));
        }
        // With no pictures the timer is never started, so dropRock() cannot pick from an empty
        // list.
        if (!shapes_.empty()) on<PlayMode>([this] { start(); });
        on<PauseMode>([this] { spawning_.cancel(); });
    }

private:
    void start() {
        spawning_.cancel();
        // Without dontReplace the timer runs on even at zero places, so that a place given back is
        // filled at a later tick.
        if (freePlaces_ > 0 || !stopsWhenFull_) spawning_ = scope().every(interval_, [this] { step(); });
    }

    void step() {
        if (freePlaces_ > 0) return dropRock();
        // With maxNumber 2 and dontReplace, two ticks drop rocks and the third ends here, unless a
        // destroyed rock has given its place back by then. After this, returned places wait for
        // the next play mode.
        if (stopsWhenFull_) spawning_.cancel();
    }

    void dropRock() {
        --freePlaces_;
        Node& rock = *layers().dynamic->add<Image>({.position = source_}, random().pick(shapes_));
        identityOf(rock).id = "platform";
        rock.addBody({.shape = shape::Traced{3},
                      .material = {.density = 20, .friction = 15, .bounce = 0},
                      .filter = filterOf(Category::rock)});

        // A rock keeps no speed across a freeze.
        rock.scope().on<PauseMode>([&rock] { rock.body().setType(BodyType::fixed); });
        rock.scope().on<PlayMode>([&rock] { rock.body().setType(BodyType::dynamic); });
        rock.scope().listen(reactionsOf(rock).destroy, [this, &rock] {
            if (replenishes_) ++freePlaces_;
            rock.remove();
        });
    }

    Vec2 source_;
    Millis interval_;
    int freePlaces_;
    bool stopsWhenFull_;
    bool replenishes_;
    std::vector<Picture> shapes_;
    Handle spawning_;
};

}  // namespace

void builders::emitterBuilder(Level& level, const Placement& record) {
    level.spawn<RockSpawner>(record, level.tile(record.type));
}

}  // namespace crag
