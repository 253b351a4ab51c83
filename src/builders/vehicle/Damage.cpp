/*
 * Shows explosions and bullet holes on the vehicle. An explosion drives the end of the run: when
 * its animation ends, a timer follows, and then GameFinished is posted with the message given at
 * the start.
 */
#include "builders/vehicle/Damage.hpp"

#include "level/LevelObject.hpp"

namespace crag {
namespace {

constexpr int explosionVariants = 3;

std::string explosionSheet(int variant) {
    return "carExplosion" + std::to_string(variant);
}

}  // namespace

void prepareBlowUp(Level& level) {
    // All variants are prepared, because blowUp() picks one at random.
    for (int variant = 1; variant <= explosionVariants; ++variant) level.game.art.prepare(explosionSheet(variant));
}

void blowUp(Level& level, Vec2 center, std::optional<std::string> message) {
    constexpr Vec2 offsets[]{{-20, 60}, {10, 40}, {10, 20}};
    Game& game = level.game;
    const int variant = game.engine.random.between(1, explosionVariants);
    // Each variant has its own offset: variant 2 uses (10, 40).
    const Pose pose{.position = center + offsets[variant - 1], .scale = Vec2::both(1.5f), .blend = level.fireBlend()};
    const auto fire = level.layers.dynamicFront->add<Sprite>(pose, game.art.sheet(explosionSheet(variant)),
                                                             Sequence{1, 64, 2560ms, false});
    game.sound.playSound(Sfx::carExplode);
    fire->play();
    fire->scope().listen(fire->ended, [&game, fire, end = GameFinished{true, std::move(message)}] {
        // Hidden and not removed, because the 500 ms timer belongs to the fire's own scope and
        // must survive to post the result.
        fire->setVisible(false);
        fire->scope().after(500ms, [&game, end] { game.post(end); });
    });
}

void addBulletHole(Level& level, Group& decals, const Node& cart) {
    // From the middle of the cart's rear end.
    constexpr Vec2 spots[]{{15, 0}, {25, -10}, {30, 0}, {45, 0}, {45, 10}, {55, 15}, {60, 10},
                           {60, 5}, {60, 0},   {70, 0}, {80, 0}, {90, 0},  {55, -15}};
    Art& art = level.game.art;
    Random& random = level.game.engine.random;
    // The spots count from the rear end, but the decals from the middle of the cart. On a cart 120
    // wide, (15, 0) becomes (-45, 0).
    const Vec2 spot = random.pick(spots) - Vec2{cart.width() / 2, 0};
    decals.add<Image>({.position = spot, .scale = Vec2::both(0.25f)}, random.pick(art.sheet("bulletHoles").frames));
    playOnce(*level.layers.dynamicFront->add<Sprite>({.position = cart.position() + spot, .blend = level.fireBlend()},
                                                     art.sheet("minigun"), Sequence{3, 12, 320ms, false}));
}

}  // namespace crag
