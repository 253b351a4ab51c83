/*
 * Moves a kinematic roller along the cable at a steady speed, with the car hanging from it on a
 * pivot. Each frame compares the car's centre with the stop ahead; on arrival the roller halts,
 * and a timer turns the direction and sets off again. Play and pause can come at any point of this
 * cycle, and waiting_ tells play whether to leave the departure to the timer.
 */
#include "builders/mechanisms/Gondola.hpp"

#include <utility>

#include "core/Misc.hpp"

namespace crag {
namespace {

constexpr float leftMargin = 120;
constexpr float rightMargin = 115;
constexpr float hookInset = 5;  ///< From the roller's lower edge.
constexpr Millis humFade = 300ms;
constexpr int framesPerVolumeUpdate = 8;

constexpr Sequence rollingRight{8, 5, 120ms};
constexpr Sequence rollingLeft{5, 8, 120ms};

// The percentage is of the horizontal span: on a span of 800 a limit of 10 gives 80. Without one
// the usual margin holds.
float marginOf(const Cable& cable, std::optional<float> percent, float usual) {
    return percent ? cable.span() * *percent / 100 : usual;
}

/// The cabin only gives the car its weight. The vehicle meets the floor, and a hump at each end that keeps it from
/// rolling out but can be driven over.
BodyDef carBody(Vec2 size) {
    constexpr float floorThickness = 20;
    constexpr Vec2 lip{24, 20};
    const float floor = size.y - floorThickness;
    const auto deck = [](Outline outline) {
        return BodyElement{
            shape::Polygon{std::move(outline)}, {.density = 10, .friction = 50, .bounce = 0}, filterOf(Category::rock)};
    };
    // A triangle with its peak half a lip in. For a car of 200 by 100 the floor is at 80, the left
    // hump peaks at 12, 60 and the right one starts at 176.
    const auto lipFrom = [&](float x) {
        return deck({{x, floor}, {x + lip.x / 2, floor - lip.y}, {x + lip.x, floor}});
    };
    return {.shape = shape::Traced{3},
            .material = {.density = 900, .bounce = 0},
            .filter = filterOf(Category::ignore),
            .more = {deck({{0, floor}, {size.x, floor}, size, {0, size.y}}), lipFrom(0), lipFrom(size.x - lip.x)}};
}

}  // namespace

Gondola::Gondola(Level& level, const Cable& cable, const Properties& settings)
    : LevelObject(level),
      cable_(cable),
      leftStop_(cable.from.x + marginOf(cable, settings.number("leftLimit"), leftMargin)),
      rightStop_(cable.to.x - marginOf(cable, settings.number("rightLimit"), rightMargin)),
      speed_(settings.number("speed", 200)),
      direction_(settings.number("direction", 1) < 0 ? -1 : 1),
      delayAtEnd_(settings.number("delayAtEnd", 1000)),
      roller_(layers().dynamicFront->add<Sprite>({.rotation = angleOf(cable.from, cable.to)}, art().sheet("gondola"),
                                                 rollingRight)) {
    livesWith(roller_);
    // Has to come before the lines that use car_, which is created in it.
    hangCar(settings.number("startPos", 50));
    car_->body().setAngularDamping(settings.number("angularDamping", 0));
    pausesWithWorld(scope());
    on<PlayMode>([this] { play(); });
    on<PauseMode>([this] { pause(); });
    onEmp(car_, [this](float grey) { disable(grey); });
    // The hum loops, so it would otherwise play on after the gondola is gone.
    scope().onClose([this] { sound().stopSounds(hum_); });
}

void Gondola::hangCar(float startPercent) {
    const Vec2 hook = Vec2{0, roller_->height() / 2 - hookInset}.rotated(roller_->rotation());
    // The start is measured between the usual margins, whatever limits are set. On a span of 1000,
    // 50 percent gives 120 + 760 / 2 = 500.
    const float across = leftMargin + (cable_.span() - 2 * leftMargin) * startPercent / 100;
    // The hook's offset is taken off so that the hook, not the roller's centre, gets to that x.
    // Scaling the whole cable vector keeps the roller on a sloping line.
    roller_->setPosition(cable_.from + (cable_.to - cable_.from) * (across - hook.x) / cable_.span());
    roller_->addBody({.type = BodyType::kinematic,
                      .material = {.density = 1000, .bounce = 0},
                      .filter = filterOf(Category::ignore)});

    car_ = layers().dynamicFront->add<Image>({.position = roller_->position() + hook, .anchor = anchor::top},
                                             art().frame("gondola", "platform"));
    car_->toBack();
    identityOf(*car_).id = "platform";
    car_->addBody(carBody(car_->size()));
    // The car is anchored at its top, so its position is the hook, and it swings about that point.
    physics().join(*roller_, *car_, joint::Pivot{car_->position()});
}

void Gondola::play() {
    // During a wait at an end the timer will call travel, so play must not set off early.
    if (!waiting_) travel();
    car_->body().setFixedRotation(false);
    if (!running_) running_ = everyFrame([this] { step(); });
}

void Gondola::pause() {
    halt();
    running_.cancel();
    // Keeps the car from swinging while paused; play lets it turn again.
    car_->body().setFixedRotation(true);
}

void Gondola::travel() {
    roller_->body().setVelocity(cable_.direction() * direction_ * speed_);
    roller_->setSequence(direction_ > 0 ? rollingRight : rollingLeft);
    roller_->play();
    // A pause leaves hum_ set, so going on does not start a second loop on top of the first.
    if (!hum_) hum_ = sound().playSound(Sfx::gondola, {.loop = true, .fadeIn = humFade, .at = car_->position()});
}

void Gondola::halt() {
    roller_->body().setVelocity({});
    roller_->pause();
}

void Gondola::step() {
    if (++frames_ % framesPerVolumeUpdate == 0) sound().updateSoundVolume(hum_, car_->position());
    // Testing the stop ahead alone matters after a turn: the car is still beyond the stop it has
    // just left, and would otherwise count as arrived again.
    const bool arrived = direction_ > 0 ? car_->x() >= rightStop_ : car_->x() <= leftStop_;
    if (arrived && !waiting_) waitAtEnd();
}

void Gondola::waitAtEnd() {
    halt();
    // Emptying hum_ lets the next travel start a new hum.
    sound().fadeSounds(std::exchange(hum_, {}), humFade);
    waiting_ = after(delayAtEnd_, [this] {
        direction_ = -direction_;
        travel();
    });
}

void Gondola::disable(float grey) {
    tintGrey(*roller_, grey);
    tintGrey(*car_, grey);
    halt();
    sound().fadeSounds(hum_, humFade);
    // The roller stays put, but the car is left to swing freely, without damping.
    car_->body().setFixedRotation(false);
    car_->body().setAngularDamping(0);
    scope().cancel();
}

}  // namespace crag
