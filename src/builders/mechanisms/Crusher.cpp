/*
 * Hangs a slab below a fixed top piece and lets a Piston drive it up and down. The first play
 * waits for the start delay before the motor runs, and later ones resume at once. While it runs,
 * each frame asks the piston about a jam, which is also what makes the slab turn round, and then
 * fits the chain to the slab's new place.
 */
#include "builders/Builders.hpp"
#include "builders/mechanisms/Piston.hpp"
#include "level/LevelObject.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

/// A slab on a chain, which grinds down until something stops it, presses for a while, and rises again.
class Crusher final : public LevelObject {
public:
    // The top piece is placed from the record's position even when the slab starts on the ground.
    // A slab that starts low gets a negative speed, so it rises first.
    Crusher(Level& level, const Placement& record)
        : LevelObject(level),
          startsLow_(record.properties.text("position") == "bottom"),
          startDelay_(record.properties.number("startDelay", 1)),
          chain_(addChain()),
          slab_(addSlab(startsLow_ ? groundBelow(record.position) : record.position)),
          top_(addTop(record.position + slab_->size() * Vec2{0.5f, -1})),
          piston_(level, scope(), *top_, *slab_, motorForce,
                  record.properties.number("motorSpeed", 80) * (startsLow_ ? -1.0f : 1.0f)) {
        livesWith(slab_);
        layChain();
        pausesWithWorld(scope());
        on<PlayMode>([this] { play(); });
        on<PauseMode>([this] { hold(); });
        onEmp(slab_, [this](float grey) { disable(grey); });
    }

private:
    static constexpr float motorForce = 10000;
    static constexpr float groundSearch = 1000;

    /// The point itself when there is no ground in reach.
    Vec2 groundBelow(Vec2 point) const {
        // Runs before the crusher's own slab and top piece exist, so it cannot hit them. Slabs of
        // other crushers count as platforms but set ignoreRay, and so are not taken for ground.
        for (const RayHit& hit : physics().castRay(point, point + Vec2{0, groundSearch})) {
            if (idOf(*hit.node) == "platform" && !identityOf(*hit.node).ignoreRay) return {point.x, hit.point.y};
        }
        return point;
    }

    Ref<Node> addChain() const {
        const Picture link = art().frame("crusher", "chain");
        // Upside down, so that the links are counted from the slab and travel with it.
        return layers().dynamic->add<Rectangle>({.anchor = anchor::top, .scale = {1, -1}}, link.size,
                                                Pattern{link, link.size});
    }

    Ref<Node> addSlab(Vec2 corner) const {
        const auto slab = layers().dynamic->add<Image>({.position = corner, .anchor = anchor::bottomLeft},
                                                       art().frame("crusher", "slab"));
        identityOf(*slab) = {.id = "platform", .ignoreRay = true};
        // Starts as a sensor, so it stops nothing until the first play makes it solid.
        slab->addBody({.shape = shape::Traced{3},
                       .material = {.density = 50, .friction = 5, .bounce = 0},
                       .filter = filterOf(Category::platform),
                       .sensor = true});
        return slab;
    }

    Ref<Node> addTop(Vec2 underside) const {
        const BodyDef body{.type = BodyType::fixed,
                           .material = {.density = 50, .friction = 5, .bounce = 0.2f},
                           .filter = filterOf(Category::platform)};
        const auto top = layers().dynamic->add<Image>({.position = underside, .anchor = anchor::bottom},
                                                      art().frame("crusher", "top"));
        identityOf(*top).id = "platform";
        top->addBody(body);

        // The slab passes through the piece that it is jointed to, so an unseen twin stops it.
        const auto stop = layers().dynamic->add<Rectangle>(top->pose(), top->size());
        stop->setVisible(false);
        identityOf(*stop).id = "topOfSlab";
        stop->addBody(body);
        return top;
    }

    /// Its upper end is hidden behind the top piece.
    void layChain() {
        // The slab's y is its lower edge and the top piece's y its underside. With the slab's
        // upper edge at 300, the top piece at 200 and 40 high, the chain is 120 long and ends at
        // 180, halfway up behind the piece.
        const float slabTop = slab_->y() - slab_->height();
        chain_->setPosition({top_->x(), slabTop});
        chain_->setSize({chain_->width(), slabTop - top_->y() + top_->height() / 2});
    }

    void play() {
        // The slab turns solid at the first play, before the start delay has run out.
        slab_->body().setSensor(false);
        if (started_) return run();
        // A second play during the delay finds the handle set and does not start another
        // countdown.
        if (!starting_) starting_ = after(startDelay_, [this] { run(); });
    }

    void run() {
        started_ = true;
        piston_.release();
        if (!running_) running_ = everyFrame([this] { step(); });
    }

    void step() {
        // True only in the frame in which the slab gets stuck, so a long press makes one thump.
        if (piston_.watchForJam()) sound().playSound(Sfx::thump, {.at = slab_->position()});
        layChain();
    }

    void hold() {
        piston_.hold();
        running_.cancel();
    }

    void disable(float grey) {
        // Holding welds the slab, so a disabled crusher stays where it was.
        for (const auto& part : {slab_, chain_, top_}) tintGrey(*part, grey);
        hold();
        scope().cancel();
    }

    bool startsLow_;
    Millis startDelay_;
    // The order of these members matters, as they are initialised in it: the top piece needs the
    // slab's size, and the piston joins both.
    Ref<Node> chain_;
    Ref<Node> slab_;
    Ref<Node> top_;
    Piston piston_;
    Handle starting_;
    Handle running_;
    // Set by the first run and not cleared again, so the start delay applies once.
    bool started_ = false;
};

}  // namespace

void builders::crusher(Level& level, const Placement& record) {
    level.spawn<Crusher>(record);
}

}  // namespace crag
