/*
 * Ages, removes and makes particles once for each signal from the loop, and draws them from their
 * age alone. `advance` drops the expired ones before it makes new ones, so whatever `draw` meets
 * is younger than its lifespan. Positions are not stored but worked out afresh from each
 * particle's starting values.
 */
#include "platform/display/Emitter.hpp"

#include "platform/display/Stage.hpp"
#include "platform/render/Painter.hpp"

namespace crag {
namespace {

constexpr float stepSeconds = std::chrono::duration<float>(frameTime).count();

}  // namespace

Emitter::Emitter(Stage& stage, const EmitterParameters& parameters)
    : Node(stage), parameters_(parameters), random_(stage.loop.frame()) {
    scope().listen(stage.loop.animated, [this] { advance(); });
}

float Emitter::pick(EmitterParameters::Varied range) {
    // Maps a fraction from 0 to 1 onto the mean plus or minus the variance: mean 10, variance 2
    // and fraction 0.25 give 9.
    return range.mean + range.variance * (2 * random_.fraction() - 1);
}

void Emitter::advance() {
    for (Particle& particle : particles_) particle.age += stepSeconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    age_ += stepSeconds;
    // Only the making of particles stops here; those alive have already aged and live out their
    // time.
    if (parameters_.duration >= 0 && age_ > parameters_.duration) return;
    // This rate keeps about `maxParticles` alive: 60 that last 2 seconds come to 0.5 a step, or
    // one every second step. The lower bound avoids dividing by zero.
    owed_ += parameters_.maxParticles * stepSeconds / std::max(parameters_.particleLifespan.mean, stepSeconds);
    for (; owed_ >= 1 && std::ssize(particles_) < parameters_.maxParticles; --owed_) {
        // A lifespan of at least one step keeps the division in `draw` valid.
        particles_.push_back({.lifespan = std::max(pick(parameters_.particleLifespan), stepSeconds),
                              .angle = pick(parameters_.angle),
                              .radius = pick(parameters_.maxRadius),
                              .spin = pick(parameters_.rotatePerSecond),
                              .size = pick(parameters_.startParticleSize)});
    }
    // While the emitter is full the debt must not pile up, or a burst would follow once there is
    // room.
    owed_ = std::min(owed_, 1.0f);
}

void Emitter::draw(Canvas& canvas, const DrawState& state) {
    const Blend blend = parameters_.additive ? Blend::add : state.blend;
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.lifespan;
        const Color color = parameters_.startColor * (1 - share) + parameters_.finishColor * share;
        const float radius = std::lerp(particle.radius, parameters_.minRadius, share);
        const Vec2 center = Vec2{radius, 0}.rotated(particle.angle + particle.spin * particle.age);
        const Vec2 size = Vec2::both(std::lerp(particle.size, parameters_.finishParticleSize, share));
        Painter(canvas, {state.transform, state.color * color, blend})
            .picture(parameters_.texture, Rect::at(center - size / 2, size));
    }
}

}  // namespace crag
