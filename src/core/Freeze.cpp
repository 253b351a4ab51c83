/*
 * Stills a body by making it fixed, and keeps its type and motion in an attachment of its node
 * until `resume` takes them out again. `withWorld` ties both steps to the world's events.
 */
#include "core/Freeze.hpp"

#include <utility>

#include "core/Events.hpp"
#include "platform/display/Node.hpp"

namespace crag::freeze {
namespace {

struct PauseModeDetails {
    // Tells the body that was frozen from a later one of the same node, which must not inherit its
    // motion.
    int generation = 0;
    BodyType oldBodyType = BodyType::dynamic;
    Vec2 velocity;
    float spin = 0;
};

/// Empty unless it was taken from the body that the node has now.
std::optional<PauseModeDetails>& detailsOf(Node& node) {
    auto& details = node.attachment<std::optional<PauseModeDetails>>();
    if (details && (!node.body() || details->generation != node.body().generation())) details.reset();
    return details;
}

}  // namespace

void pause(Node& node) {
    Body& body = node.body();
    auto& details = detailsOf(node);
    // Taken before the type changes, and only once: a second pause would record the body as fixed.
    if (!details) details = PauseModeDetails{body.generation(), body.type(), body.velocity(), body.spin()};
    body.setType(BodyType::fixed);
}

void resume(Node& node, const Release& release) {
    const auto details = std::exchange(detailsOf(node), std::nullopt);
    if (!details) return;
    Body& body = node.body();
    body.setType(release.bodyType.value_or(details->oldBodyType));
    // With a scale of 0.5, a spin of 4 comes back as 1, and a velocity of 10 as 5.
    body.setSpin(details->spin * release.scaleAmount / 2);
    body.setVelocity(details->velocity * release.scaleAmount);
}

void withWorld(Node& node) {
    node.scope().on<PauseMode>([&node] { pause(node); });
    node.scope().on<PlayMode>([&node] { resume(node); });
}

}  // namespace crag::freeze
