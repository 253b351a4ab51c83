/*
 * Lays a chain link by link from the harpoon's head towards the vehicle, and ties the vehicle to
 * its end. Each link turns on a pivot at the one before it and is also roped to the head. fasten()
 * adds the tether and the lifeline, setTetherLength() keeps their lengths in step, and
 * breakIfStretched() tells when the hold is lost. links_ runs from the head outwards, and whatever
 * uses last() needs at least one link.
 */
#include "builders/weapons/harpoon/Chain.hpp"

#include <fmt/core.h>

#include "core/Collision.hpp"
#include "core/Freeze.hpp"
#include "core/Misc.hpp"
#include "level/Identity.hpp"
#include "level/LevelEvents.hpp"
#include "platform/display/Shapes.hpp"

namespace crag {
namespace {

constexpr Vec2 linkSize{5, 24};
constexpr float firstLinkReach = 10;
// With a pitch of 14, a gap of 11.2 counts as closed and one of more than 21 as torn.
constexpr float closeness = 0.8f * Chain::pitch;
constexpr float breakDistance = 1.5f * Chain::pitch;
constexpr Spring tetherSpring{.frequency = 500, .dampingRatio = 1};

/// It lies with its pivot behind it, pointing at `target`.
Ref<Node> makeLink(Level& level, Vec2 pivot, Vec2 target) {
    const float heading = displayAngle(target - pivot);
    // The centre lies half a pitch, 7, beyond the pivot.
    const Pose pose{.position = pivot + displayDirection(heading) * Chain::pitch / 2, .rotation = heading};
    const auto link = level.layers.dynamic->add<Rectangle>(pose, linkSize,
                                                           Pattern{level.game.art.picture("harpoon/chain"), linkSize});
    // The flag keeps the harpoon's head from taking its own chain for a hit.
    identityOf(*link) = {.id = "chain", .ignoreProjectile = true};
    Body& body = link->addBody({.material = {.density = 4}, .filter = filterOf(Category::ignorePlayer)});
    body.setLinearDamping(1);
    body.setAngularDamping(20);
    freeze::withWorld(*link);
    return link;
}

}  // namespace

Chain::Chain(Level& level, Ref<Node> head)
    : level_(level), physics_(level.game.engine.physics), head_(std::move(head)), cart_(level.player.cart) {}

bool Chain::payOut() {
    if (links_.empty()) addLink();
    const float headDistance = distanceToVehicle(*head_);
    // The first gap is the head's own, so a call adds a link even if the last one is already
    // close, unless the head is near or returning. With the head 50 away and no links yet, the
    // centres come to lie at 7, 21, 35 and 49, and the gap of 1 ends the loop.
    for (float gap = headDistance; !isAllOut(); gap = distanceToVehicle(last())) {
        // While the head comes back, the chain's end is held.
        const bool returning = headDistance < previousGap_;
        last().body().setType(returning ? BodyType::fixed : BodyType::dynamic);
        if (returning || gap <= closeness) return true;
        addLink();
        previousGap_ = gap;
    }
    return false;
}

void Chain::calm() {
    for (const Link& link : links_) {
        link.node->body().setVelocity({});
        link.node->body().setSpin(0);
    }
}

void Chain::addLink() {
    const bool isFirst = links_.empty();
    Node& before = isFirst ? *head_ : last();
    // The far end of the link before, half a pitch from its centre.
    const Vec2 pivot = isFirst ? before.position() : before.transform()(Vec2{0, -pitch / 2});
    const Ref<Node> link = makeLink(level_, pivot, cart_->position());
    // The new link is not counted yet. The second one may go 28 from the head and starts at 21,
    // which leaves half a pitch of play.
    const float maxLength = isFirst ? firstLinkReach : static_cast<float>(count() + 1) * pitch;
    physics_.join(before, *link, joint::Pivot{pivot});
    links_.push_back({link, physics_.join(*link, *head_, joint::Rope{link->position(), head_->position(), maxLength})});
    showLength();
}

void Chain::removeLink() {
    last().remove();
    links_.pop_back();
    showLength();
}

void Chain::fasten(float tetherLength) {
    // The old joints may hold on to a link that is no longer the last, so fasten() can be called
    // again after the chain has changed.
    unfasten();
    // payOut() may have left the last link fixed, and the vehicle would then hang from a point in
    // the air.
    last().body().setType(BodyType::dynamic);
    tether_ = physics_.join(*cart_, last(), joint::Distance{cart_->position(), last().position(), tetherSpring});
    lifeline_ = physics_.join(*cart_, *head_, joint::Rope{cart_->position(), head_->position(), reach().length()});
    setTetherLength(tetherLength);
}

void Chain::setTetherLength(float length) {
    tether_.setLength(length);
    // Ten links and a tether of 1 give 141, the length of the stretched chain.
    lifeline_.setLength(static_cast<float>(count()) * pitch + length);
}

void Chain::unfasten() {
    tether_.remove();
    lifeline_.remove();
}

bool Chain::breakIfStretched() {
    const auto beforeBreak = std::ranges::adjacent_find(links_, [](const Link& one, const Link& next) {
        return getDistance(one.node->position(), next.node->position()) > breakDistance;
    });
    if (beforeBreak != links_.end()) {
        // Links on the vehicle's side of the gap lose their rope to the head; those on the head's
        // side keep it.
        std::for_each(beforeBreak + 1, links_.end(), [](Link& link) { link.toHead.remove(); });
        return true;
    }
    // Here the tear is between the last link and the vehicle. The tether goes with the link it was
    // fastened to, and the test below then finds it gone.
    if (distanceToVehicle(last()) > breakDistance) removeLink();
    return !tether_;
}

float Chain::distanceToVehicle(const Node& node) const {
    return getDistance(node.position(), cart_->position());
}

void Chain::showLength() const {
    level_.game.post(DisplayInfo{.message = fmt::format("{} / {}", count(), tuning::lengthOfHarpoon),
                                 .mode = Badge::harpoon,
                                 .constant = true,
                                 .color = isAllOut() ? std::optional{color::red} : std::nullopt});
}

}  // namespace crag
