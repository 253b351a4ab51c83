/*
 * Rides a platform up and down above a fixed base, with a Piston as its motor. Each frame
 * stretches the shaft to the platform's height and changes the motor's speed near the ends:
 * gradually at the top, at once at the bottom. The piston's own reversal helps out when something
 * blocks the way between them.
 */
#include "builders/Builders.hpp"
#include "builders/mechanisms/Piston.hpp"
#include "level/LevelObject.hpp"

namespace crag {
namespace {

/// A platform that rides up and down above its base, without a stop.
class Lift final : public LevelObject {
public:
    // Downward is positive for the piston, so a startingDirection of 1 gives a negative speed and
    // the lift sets off upward.
    Lift(Level& level, const Placement& record)
        : LevelObject(level),
          maxHeight_(record.properties.number("maxHeight", 300)),
          motorSpeed_(record.properties.number("motorSpeed", 80)),
          startPosition_(record.properties.number("startPosition", 0)),
          base_(addDeck(standingAt(record), BodyType::fixed)),
          shaft_(layers().dynamic->add<Image>(
              {.position = base_->bounds().point(anchor::top), .anchor = anchor::bottom}, picture())),
          platform_(addDeck({.position = record.position + Vec2{inset, -base_->height() - startPosition_},
                             .anchor = anchor::bottomLeft,
                             .size = base_->size() - Vec2{2 * inset, 0}},
                            BodyType::dynamic)),
          piston_(level, scope(), *base_, *platform_, motorForce,
                  -motorSpeed_ * record.properties.number("startingDirection", 1)) {
        livesWith(base_);
        // The platform takes no part in the physics until the first run, and a later hold leaves
        // it active.
        platform_->body().setActive(false);
        stretchShaft();
        on<PlayMode>([this] { run(); });
        on<PauseMode>([this] { hold(); });
        onEmp(platform_, [this](float grey) { disable(grey); });
    }

private:
    static constexpr float inset = 5;
    static constexpr float shaftWidth = 50;
    static constexpr float motorForce = 1500;
    static constexpr float turnRate = 10;  ///< The change of speed per frame at the top.

    Picture picture() const { return art().frame("custom", "lift"); }

    Ref<Node> addDeck(const Pose& pose, BodyType type) const {
        const auto deck = layers().dynamic->add<Image>(pose, picture());
        identityOf(*deck).id = "platformlift";
        deck->addBody({.type = type,
                       .material = {.density = 2, .friction = 5, .bounce = 0},
                       .filter = filterOf(Category::platform)});
        return deck;
    }

    /// Of the platform's underside above the base.
    float rise() const { return startPosition_ - piston_.travel(); }

    // The platform can dip a little below the base's top before it turns, and the shaft must not
    // get a negative height.
    void stretchShaft() { shaft_->setSize({shaftWidth, std::max(rise(), 0.0f)}); }

    void run() {
        platform_->body().setActive(true);
        piston_.release();
        if (!running_) running_ = everyFrame([this] { step(); });
    }

    void step() {
        // The result is not needed, but the call is: it starts and cancels the timer that reverses
        // a blocked platform.
        piston_.watchForJam();
        stretchShaft();
        // Above the limit the speed moves from up to down in steps. With a motor speed of 80 it
        // goes from -80 to -70 and so on, passes 0 in the eighth frame and would reach 80 in the
        // sixteenth. The slow frames in between are far too few for the piston to take them for a
        // lasting jam.
        if (rise() > maxHeight_ + base_->height()) {
            piston_.setSpeed(std::min(piston_.speed() + turnRate, motorSpeed_));
        } else if (rise() < 0) {
            // Upward again at full speed, without the steps used at the top.
            piston_.setSpeed(-motorSpeed_);
        }
    }

    void hold() {
        piston_.hold();
        platform_->toFront();
        running_.cancel();
    }

    void disable(float grey) {
        // The hold that follows welds the platform at its present height.
        for (const auto& part : {platform_, base_, shaft_}) tintGrey(*part, grey);
        hold();
        scope().cancel();
    }

    float maxHeight_;
    float motorSpeed_;
    // The height at which the platform is built, where the piston's travel is 0. From 50, a travel
    // of -30 means a rise of 80.
    float startPosition_;
    Ref<Node> base_;
    Ref<Node> shaft_;
    Ref<Node> platform_;
    // Declared after the base and the platform, because it joins them when it is initialised.
    Piston piston_;
    Handle running_;
};

}  // namespace

void builders::liftBuilder(Level& level, const Placement& record) {
    level.spawn<Lift>(record);
}

}  // namespace crag
