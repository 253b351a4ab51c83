/*
 * Moves a node's properties from a starting pose to the values that the tween names. Scope::tween
 * wraps this in a closure and hands it to an Animation, which reports progress to it. The closure
 * takes the starting pose at its first report, eases the progress, and lets apply mix start and
 * end.
 */
#include "platform/display/Tween.hpp"

#include "platform/display/Node.hpp"
#include "platform/loop/TimedTask.hpp"

namespace crag {
namespace {

// x and y come after position, so they override it on their own axis. A share of 0.25 from 10 to
// 30 gives 15.
void apply(const Tween& to, const Pose& from, float share, Node& node) {
    const auto mix = [share](auto start, auto end) { return start * (1 - share) + end * share; };
    if (to.position) node.setPosition(mix(from.position, *to.position));
    if (to.x) node.setX(mix(from.position.x, *to.x));
    if (to.y) node.setY(mix(from.position.y, *to.y));
    if (to.rotation) node.setRotation(mix(from.rotation, *to.rotation));
    if (to.scale) node.setScale(mix(from.scale, *to.scale));
    if (to.alpha) node.setAlpha(mix(from.alpha, *to.alpha));
    if (to.tint) node.setTint(mix(from.tint, *to.tint));
}

}  // namespace

Handle Scope::tween(Node& node, const Tween& tween, Action then) {
    if (node.isRemoved()) return {};
    auto report = [target = Ref<Node>(node), tween, from = std::optional<Pose>()](float progress) mutable {
        // The node may go while the tween is under way, and then nothing is touched.
        if (!target) return false;
        if (!from) from = target->pose();
        apply(tween, *from, tween.easing(progress), *target);
        return true;
    };
    return start(loop_.tweens_, std::make_shared<Animation>(loop_.frame(), tween.delay, tween.time, std::move(report),
                                                            std::move(then)));
}

}  // namespace crag
