/*
 * Keeps a list of the nodes that one wheel touches, fed by the wheel's contact events, and derives
 * from it whether the wheel is grounded and on which terrain. The spray code compares that terrain
 * and the driving direction with the pair it last acted on, so an emitter is replaced when the
 * pair changes and merely moved along otherwise.
 */
#include "builders/vehicle/Tyre.hpp"

#include <utility>

namespace crag {

Tyre::Tyre(Level& level, Chassis& chassis, Node& wheel) : level_(level), chassis_(chassis), wheel_(wheel) {
    wheel.scope().listen(wheel.contacted, [this](const Contact& contact) { feel(contact); });
}

bool Tyre::isGrounded() const {
    return std::ranges::any_of(touching_, [](const Ref<Node>& other) { return isGround(*other); });
}

void Tyre::feel(const Contact& contact) {
    if (contact.began) {
        // A node whose contact begins twice is listed twice, and an end takes out one entry, so it
        // counts as touched until both contacts have ended.
        touching_.push_back(contact.other);
    } else if (const auto left = std::ranges::find(touching_, contact.other); left != touching_.end()) {
        touching_.erase(left);
    }
    // The terrain is that of the ground that it has met last.
    terrain_ = Terrain::none;
    for (const Ref<Node>& other : touching_) {
        if (isGround(*other)) terrain_ = identityOf(*other).terrainType;
    }
}

void Tyre::spray(Direction direction) {
    constexpr int framesPerDirtStep = 400;
    Random& random = level_.game.engine.random;
    const std::pair now{terrain_, direction};
    if (std::exchange(sprayedFor_, now) != now) {
        stopSpray();
        if (terrain_ == Terrain::none || direction == Direction::cruise) return;
        spray_ = level_.layers.playerLayer->add<TireEmitter>({}, random, terrain_, wheel_, direction);
    } else if (spray_) {
        spray_->updateEmitter(wheel_, chassis_.cart->rotation());
        // Dirt builds up by chance, on average once in 400 frames of unchanged spraying.
        if (random.oneIn(framesPerDirtStep)) chassis_.soil(terrain_);
    }
}

void Tyre::stopSpray() {
    if (const auto spray = std::exchange(spray_, {})) spray->stopEmitter();
}

void Tyre::forgetSpray() {
    stopSpray();
    sprayedFor_ = {Terrain::none, Direction::cruise};
}

}  // namespace crag
