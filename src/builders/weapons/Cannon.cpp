/*
 * Chooses between a placed launcher and a cannon for a record, and implements the cannon. PlayMode
 * starts a firing timer and, for a following cannon, a frame step that turns the turret. Both rely
 * on one test of whether the vehicle is in the field, and the turret's step leaves behind the lock
 * that the timer consults before it fires.
 */
#include "builders/Builders.hpp"
#include "builders/weapons/Emplacement.hpp"
#include "builders/weapons/PlacedLauncher.hpp"
#include "core/Misc.hpp"

namespace crag {
namespace {

std::string cannonModeOf(const Placement& record) {
    return record.properties.text("cannonMode", "normal");
}

Picture baseOf(Art& art, const Placement& record) {
    const SheetDescription& sheet = art.description("cannon");
    // The frame is named after the mode, such as "followBase". A mode without such a frame gets
    // frame 1.
    return sheet.getSheet().frame(sheet.getFrameIndex(cannonModeOf(record) + "Base").value_or(1));
}

/// Fires at a steady beat while the vehicle is in its field: along a fixed axis, or from a turret that follows it.
class Cannon final : public Emplacement {
public:
    Cannon(Level& level, const Placement& record)
        : Emplacement(level, turnedAt(record), baseOf(level.game.art, record), BodyType::fixed,
                      RocketKind::of(record.properties)),
          rocketDelay_(record.properties.number("rocketDelay", 1000)),
          activationDistance_(record.properties.number("activationDistance", 1000)),
          follows_(cannonModeOf(record) == "follow") {
        addTurret(record.rotation + record.properties.number("cannonOffset", 0));
        // In a mode other than normal or follow, the cannon has its turret but never wakes, so it
        // doesn't fire.
        if (!follows_ && cannonModeOf(record) != "normal") return;
        pausesWithWorld(working_);
        working_.on<PlayMode>([this] { wake(); });
        working_.on<PauseMode>([this] { tracking_.cancel(); });
    }

private:
    static constexpr float guidedField = 90;
    static constexpr float lockOnAngle = 20;
    static constexpr float trackingLag = 15;  ///< In a frame, the turret turns by what is left divided by this.

    void wake() {
        if (follows_ && !tracking_) tracking_ = working_.everyFrame([this] { track(); });
        // The timer outlives a pause, so resuming neither starts a second one nor gives an extra
        // shot.
        if (firing_) return;
        firing_ = working_.every(rocketDelay_, [this] { shoot(); });
        // The first shot needn't wait out the delay. A following cannon holds it back, as it has
        // no lock before its first tracking step.
        shoot();
    }

    /// The vehicle's direction from the base's axis, while it is in the field of fire.
    std::optional<float> bearing() const {
        if (!player().cart) return std::nullopt;
        const Vec2 toVehicle = player().cart->position() - pivot();
        // Wrapping keeps the difference small across the half turn: a base at 170 and a vehicle at
        // -170 are 20 degrees apart, not 340.
        const float angle = wrapDegrees(displayAngle(toVehicle) - base_->rotation());
        const float field = rockets_.mode == RocketMode::guided ? guidedField : traverse;
        if (std::abs(angle) >= field || toVehicle.length() >= activationDistance_) return std::nullopt;
        return angle;
    }

    void track() {
        // Cleared first, so that a vehicle that has left the field leaves no lock behind.
        lockedOn_ = false;
        const auto angle = bearing();
        if (!angle) return;
        // Guided rockets accept a vehicle up to 90 degrees off, but the turret stops at 65: at 80
        // it aims at 65.
        const float target = base_->rotation() + std::clamp(*angle, -traverse, traverse);
        const float gap = wrapDegrees(target - turret_->rotation());
        turret_->setRotation(turret_->rotation() + gap / trackingLag);
        // Judged by the gap before this frame's turn. A gap of 30 turns the turret by 2 degrees
        // and gives no lock yet.
        lockedOn_ = std::abs(gap) <= lockOnAngle;
    }

    void shoot() {
        if (bearing() && (lockedOn_ || !follows_)) fire();
    }

    Millis rocketDelay_;
    float activationDistance_;
    bool follows_;
    bool lockedOn_ = false;
    Handle tracking_;
    Handle firing_;
};

}  // namespace

void builders::cannon(Level& level, const Placement& record) {
    record.activityLayer ? level.spawn<PlacedLauncher>(record) : level.spawn<Cannon>(record);
}

}  // namespace crag
