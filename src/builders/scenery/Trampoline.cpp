// A loose piece whose top edge bounces.
#include "builders/Builders.hpp"
#include "level/LevelObject.hpp"

namespace crag {
namespace {

// The main shape is element 1 and the strip, the first entry of the body's "more", is element 2.
// Adding a shape before the strip would change this number.
constexpr int stripElement = 2;

// The strip stops 10 short of both ends: at width 100 it runs from 10 to 90. The main shape has no
// bounce, so the sides stay dead.
BodyDef bodyFor(float width, float bounce) {
    constexpr float inset = 10;
    constexpr float depth = 5;
    const Filter filter = filterOf(Category::platform);
    const shape::Polygon strip{{{inset, 0}, {width - inset, 0}, {width - inset, depth}, {inset, depth}}};
    return {.material = {.density = 2, .friction = 5, .bounce = 0},
            .filter = filter,
            .more = {{strip, {.density = 2, .friction = 5, .bounce = bounce, .springy = true}, filter}}};
}

}  // namespace

void builders::trampolineBuilder(Level& level, const Placement& record) {
    Game& game = level.game;
    const auto trampoline = level.layers.dynamic->add<Sprite>(
        turnedAt(record), game.art.sheet("trampoline"), Sequence{.first = 2, .last = 8, .time = 300ms, .loops = false});
    identityOf(*trampoline).id = "platform";
    trampoline->addBody(bodyFor(trampoline->width(), level.tile(record.type).properties.number("bounce", 0)));
    makeDestructible(*trampoline);
    trampoline->scope().listen(trampoline->contacted, [&game, trampoline](const Contact& contact) {
        if (!contact.began || contact.element != stripElement) return;
        game.sound.playSound(Sfx::trampoline);
        // Back to the start first, because the sequence does not loop and a new hit may come
        // before or after its end.
        trampoline->setFrame(1);
        trampoline->play();
    });
}

}  // namespace crag
