/*
 * Sets up the player's vehicle and runs its frame step. Construction makes the display parts and
 * publishes the cart, then waits for the first PlayMode, which hooks up the buttons and commands
 * and adds the bodies. From then on addPhysics and removePhysics bracket the step, which reads the
 * cart's body and so must not run without one.
 */
#include "builders/vehicle/Vehicle.hpp"

#include <utility>

#include "builders/Builders.hpp"

namespace crag {
namespace {

constexpr Vec2 centerFromCorner{70, -70};
constexpr float fallDepth = 100;  ///< Below the bottom of the screen.
constexpr Millis crushTime = 2s;

}  // namespace

Vehicle::Vehicle(Level& level, const Placement& record)
    : LevelObject(level),
      group_(layers().playerLayer->add<Group>({})),
      chassis_(level, *group_, record.position + centerFromCorner) {
    livesWith(group_);
    player() = {.group = group_, .cart = chassis_.cart};
    sound().setListener(chassis_.cart);
    waitingToStart_ = on<PlayMode>([this] { start(); });
}

void Vehicle::start() {
    // Cancelled first, as a later PlayMode would otherwise register the button and command
    // handlers a second time.
    waitingToStart_.cancel();
    on<OnLeft>([this](const OnLeft& button) { drive_.press(Direction::left, button.phase); });
    on<OnRight>([this](const OnRight& button) { drive_.press(Direction::right, button.phase); });
    on<CustomCollision>([this](const CustomCollision& event) {
        sound().modifyCarSound(0);
        drive_.stopSprays();
        std::visit([this](const auto& order) { obey(order); }, event.command);
    });
    addPhysics();
}

void Vehicle::addPhysics() {
    chassis_.addPhysics();
    drive_.forgetSprays();
    ignorePlayerCrush_ = false;
    stepping_.cancel();
    stepping_ = everyFrame([this] { step(); });
    if (level().isRunning()) sound().initCarSound();
}

void Vehicle::removePhysics() {
    // The step's handle doubles as the sign that bodies exist, so a second removal in a row does
    // nothing.
    if (!stepping_) return;
    stepping_.cancel();
    drive_.rememberRotation();
    drive_.stopSprays();
    chassis_.removePhysics();
    sound().stopEngineSounds();
}

void Vehicle::step() {
    const Node& cart = *chassis_.cart;
    // The y axis points down: on a screen 600 high, the game ends once the cart is below 700.
    if (cart.y() > game().screen().height() + fallDepth) post(GameFinished{.dead = true});
    watchCrush();
    bulletHoles_->setPosition(cart.position());
    bulletHoles_->setRotation(cart.rotation());
    bulletHoles_->setScale(cart.scale());

    const float speed = cart.body().velocity().length();
    player().grounded = drive_.isGrounded();
    post(Speed{speed, player().grounded});
    // Dividing by the scale makes a small car sound faster: speed 100 at scale 0.5 is passed on as
    // 200.
    sound().modifyCarSound(speed / chassis_.scale());
    drive_.step();
}

void Vehicle::watchCrush() {
    const bool compressed = chassis_.isCompressed() && !ignorePlayerCrush_;
    // Acts only when the state changes. Starting the countdown in each compressed frame would keep
    // pushing its end away.
    if (std::exchange(wasCompressed_, compressed) == compressed) return;
    if (!compressed) return forgiveCrush();
    crushCountdown_ = after(crushTime, [this] {
        post(Screenshot{PhotoReason::crush});
        post(GameFinished{.dead = true, .message = "You have been crushed!"});
    });
}

void Vehicle::lockCar() {
    forgiveCrush();
    player().lockedCar = true;
    chassis_.lock();
    drive_.cruise();
}

void Vehicle::unlockCar() {
    player().lockedCar = false;
    chassis_.unlock();
}

void builders::player(Level& level, const Placement& record) {
    level.spawn<Vehicle>(record);
}

}  // namespace crag
