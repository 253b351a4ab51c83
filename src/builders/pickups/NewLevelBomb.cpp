/*
 * Waits for a vehicle to touch a hidden circle, then drops a bomb from one screen height above it.
 * The bomb goes off at its first contact with something other than an EMP wave. In the desert the
 * blast just explodes the car. Elsewhere it leads through a timed white-out to the next level in
 * the desert theme. An EMP that strikes the bomb first takes the trigger away, and with it this
 * object.
 */
#include "builders/Builders.hpp"
#include "builders/vehicle/Damage.hpp"
#include "level/LevelObject.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

/// An unseen trigger that calls the bomb down. Its blast turns the meadow into the desert, and carries the run into the
/// chained level; in the desert there is nothing left for it to destroy but the vehicle.
class NewLevelBomb final : public LevelObject {
public:
    NewLevelBomb(Level& level, const Placement& record)
        : LevelObject(level), trigger_(layers().dynamicFront->add<Circle>(standingAt(record), triggerRadius)) {
        livesWith(trigger_);
        art().mushroomCloud();
        if (level.isDesert()) prepareBlowUp(level);
        trigger_->setVisible(false);
        identityOf(*trigger_).id = "bombSensor";
        trigger_->addBody(sensorBody(Category::sensor, shape::Circle{triggerRadius}));
        onFirstVehicleTouch(trigger_, [this] { drop(); });
    }

private:
    static constexpr float triggerRadius = 60;
    static constexpr float vaporizingReach = 200;

    void drop() {
        const Vec2 start = trigger_->position() - Vec2{0, game().screen().height()};
        bomb_ = layers().dynamicFront->add<Image>({.position = start}, art().frame("largeExplosives", "newLevelBomb"));
        identityOf(*bomb_).id = "platform";
        bomb_->addBody({.shape = shape::Traced{1},
                        .material = {.density = 20, .friction = 5},
                        .filter = filterOf(Category::rock)});
        sound().playSound(Sfx::bombWhistle);

        bomb_->scope().on<PlayMode>([bomb = bomb_] { bomb->body().setType(BodyType::dynamic); });
        bomb_->scope().on<PauseMode>([bomb = bomb_] { bomb->body().setType(BodyType::fixed); });
        onEmp(bomb_, [this](float grey) {
            // The trigger is removed and not the bomb, which stays behind in grey.
            tintGrey(*bomb_, grey);
            trigger_.remove();
        });
        fuse_ = onContact(bomb_, [this](const Contact& contact) {
            // The EMP's wave gets a body for a moment and must not set the bomb off. The cart is
            // checked because explode() reads its position.
            if (contact.began && player().cart && idOf(*contact.other) != "shockWave") explode();
        });
    }

    void explode() {
        // Cancelled first, so that further contacts of the same landing cannot explode it again.
        fuse_.cancel();
        // Only the horizontal distance counts: a cart 199 away fades out, one 200 away does not.
        if (std::abs(player().cart->x() - bomb_->x()) < vaporizingReach) {
            tween(layers().playerLayer, {.time = 400ms, .alpha = 0});
            scope().onClose([layer = layers().playerLayer] { layer->setAlpha(1); });
        }
        const Pose above{.position = bomb_->position() - Vec2{0, bomb_->height()}, .scale = Vec2::both(3)};
        playOnce(*layers().dynamicFront->add<Sprite>(above, art().mushroomCloud(), Sequence{1, 32, 1600ms, false}));
        bomb_->removeBody();
        sound().playSound(Sfx::nuclearExplosion);
        fadeAway(*bomb_, 100ms);

        if (level().isDesert()) return command(command::ExplodeCar{"One more nuke is one more nuke to far"});
        command(command::NextLevelBomb{});
        // The glare begins 1.2 s after the blast, covers the screen at 1.7 s and has taken the
        // desert's background colour at 2.7 s.
        after(1200ms, [this] { whiteOut(); });
    }

    void whiteOut() {
        const Screen& screen = game().screen();
        const auto glare = layers().overLay->add<Rectangle>({.position = screen.center(), .alpha = 0}, screen.size);
        glare->blockInput();
        layers().controls->setVisible(false);
        sound().stopMusic();
        sound().stopEngineSounds();
        tween(glare, {.time = 500ms, .alpha = 1}, [this, glare] {
            tween(glare, {.time = 1s, .tint = themeColours(Theme::desert).background}, [this] { enterDesert(); });
        });
    }

    void enterDesert() {
        // The level may have stopped during those seconds, and then the theme and the level number
        // must stay as they are.
        if (!level().isRunning()) return;
        layers().root->setVisible(false);
        // Set before the next call, which is given no theme of its own.
        game().common.currentThemeOption = Theme::desert;
        game().applyThemeBackground();
        ++game().common.currentLevel;
        game().navigation.go(scene::returnScene, {.justStartNextLevel = true, .levelTitle = "Level 20"});
    }

    Ref<Node> trigger_;
    Ref<Node> bomb_;
    Handle fuse_;
};

}  // namespace

void builders::newLevelBomb(Level& level, const Placement& record) {
    level.spawn<NewLevelBomb>(record);
}

}  // namespace crag
