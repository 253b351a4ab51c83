/*
 * Builds a grenade from three welded parts that hang without gravity. The first contact with a
 * listed object or the vehicle breaks the welds, wakes the world and starts a countdown, whose
 * last tick sets off the blast. An EMP takes the other way out: the parts fall, but no fuse runs.
 * Both ways pass through loosen, which records the body type that the parts get when the world
 * resumes.
 */
#include <array>

#include "builders/Builders.hpp"
#include "builders/vehicle/Damage.hpp"
#include "core/Freeze.hpp"
#include "level/LevelObject.hpp"
#include "level/effects/Explosion.hpp"

namespace crag {
namespace {

constexpr Blast grenadeBlast{.radius = 140, .image = "grenadeExplosion", .variants = 3};

bool knocksGrenades(Node& node) {
    constexpr std::string_view ids[]{"chain",    "grenade",      "pushCircle", "explosion",
                                     "platform", "platformlift", "harpoon"};
    return isVehicle(node) || std::ranges::count(ids, idOf(node)) > 0;
}

/// Hangs in the air until something knocks it. Then it sheds its cover and pin, falls, and explodes when its fuse is
/// out.
class Grenade final : public LevelObject {
public:
    Grenade(Level& level, const Placement& record) : LevelObject(level), group_(layers().dynamic->add<Group>({})) {
        livesWith(group_);
        prepareBlast(level, grenadeBlast);
        prepareBlowUp(level);
        // The record gives the lower left corner, and up is negative: a picture of 40 by 60 has
        // its centre 20 to the right and 30 up.
        const Vec2 center = record.position + art().frame(sheet, "grenadeReleased").size * Vec2{0.5f, -0.5f};
        grenade_ = addPart("grenadeReleased", center,
                           {.type = BodyType::fixed,
                            .shape = shape::Traced{1},
                            .material = {.density = 8, .friction = 4, .bounce = 0.8f, .springy = true},
                            .filter = filterOf(Category::rock)});
        cover_ = addPart("grenadeCover", center + Vec2{9, -1},
                         {.shape = shape::Traced{6},
                          .material = {.density = 4, .friction = 10, .bounce = 0},
                          .filter = filterOf(Category::rock),
                          .sensor = true});
        pin_ = addPart("pin", center + Vec2{6, -7},
                       {.material = {.density = 0, .friction = 0, .bounce = 0},
                        .filter = filterOf(Category::sensor),
                        .sensor = true});
        // Both welds sit at the grenade's centre and keep cover and pin on it until a knock
        // removes them.
        welds_ = {physics().join(*grenade_, *cover_, joint::Weld{center}),
                  physics().join(*grenade_, *pin_, joint::Weld{center})};
        identityOf(*grenade_).id = "grenade";

        pausesWithWorld(scope());
        on<PauseMode>([this] {
            for (const auto& part : group_->children()) freeze::pause(*part);
        });
        on<PlayMode>([this] {
            // Empty until the grenade is loosened, so earlier resumes ask for no particular type.
            // Afterwards the parts come back as dynamic bodies.
            for (const auto& part : group_->children()) freeze::resume(*part, {.bodyType = postCollisionBodyType_});
        });
        waiting_ = onContact(grenade_, [this](const Contact& contact) {
            // The knocker's velocity is handed on, and the grenade flies off with it.
            if (contact.began && knocksGrenades(*contact.other)) knock(contact.other->body().velocity());
        });
        onEmp(grenade_, [this](float grey) { disarm(grey); });
    }

private:
    static constexpr std::string_view sheet = "smallExplosives";
    static constexpr Vec2 pinFlick{3, -5};

    Ref<Node> addPart(std::string_view frame, Vec2 center, const BodyDef& body) {
        const auto part = group_->add<Image>({.position = center}, art().frame(sheet, frame));
        // Without gravity the loose parts hang in place too. The scale goes back to 1 in loosen.
        part->addBody(body).setGravityScale(0);
        return part;
    }

    void loosen() {
        // Ends the wait for a knock, so a grenade can be set off once at most, and not at all
        // after an EMP.
        waiting_.cancel();
        postCollisionBodyType_ = BodyType::dynamic;
        for (const auto& part : group_->children()) part->body().setGravityScale(1);
    }

    void knock(Vec2 velocity) {
        // Must precede resumeWorld, whose PlayMode handler reads the body type that is set here.
        loosen();
        resumeWorld();
        sound().playSound(Sfx::grenadePin);
        for (Joint& weld : welds_) weld.remove();
        // The cover was a sensor while it sat on the grenade, and becomes solid now that it falls
        // by itself.
        cover_->body().setSensor(false);
        pin_->body().applyForce(pinFlick, pin_->position());
        tween(pin_, {.time = 3s, .alpha = 0}, [this] { pin_.remove(); });

        // Not before the next frame, or the blast that knocked it would push it away as well.
        nextFrame([this, velocity] {
            grenade_->body().setType(BodyType::dynamic);
            grenade_->body().setVelocity(velocity);
        });
        // The seconds left are the timer less the tick, so the tick equal to grenadeTimer yields 0
        // and detonates. The handle is kept for disarm to cancel.
        fuse_ = scope().repeat(1s, tuning::grenadeTimer, [this](int tick) { countDown(tuning::grenadeTimer - tick); });
    }

    void countDown(int secondsLeft) {
        post(DisplayInfo{.message = std::to_string(secondsLeft),
                         .mode = Badge::grenade,
                         .id = this,
                         .sound = true,
                         .freesSlot = secondsLeft == 0});
        if (secondsLeft == 0) detonate();
    }

    void detonate() {
        explode(level(), grenade_->position(), grenadeBlast);
        unlock(Achievement::grenade);
        sound().playSound(Sfx::grenade);
        // The body goes at once, while the picture stays for another 100 ms under the explosion.
        // The position had to be read before.
        grenade_->removeBody();
        after(100ms, [this] {
            grenade_.remove();
            // The cover outlives the blast and from now on counts as a platform.
            identityOf(*cover_).id = "platform";
        });
    }

    /// It drops when the EMP's freeze ends, and can be driven on.
    void disarm(float grey) {
        loosen();
        // An EMP can come after the pin is out, when the countdown is already running. If it comes
        // earlier, the welds are still there and the parts fall as one piece.
        fuse_.cancel();
        for (const auto& part : group_->children()) tintGrey(*part, grey);
        identityOf(*grenade_).id = identityOf(*cover_).id = "platform";
    }

    Ref<Group> group_;
    Ref<Node> grenade_;
    Ref<Node> cover_;
    Ref<Node> pin_;
    std::array<Joint, 2> welds_;
    std::optional<BodyType> postCollisionBodyType_;
    Handle waiting_;
    Handle fuse_;
};

}  // namespace

void builders::grenade(Level& level, const Placement& record) {
    level.spawn<Grenade>(record);
}

}  // namespace crag
