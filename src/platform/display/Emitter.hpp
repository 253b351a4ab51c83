// Particles that spiral about a point.
#pragma once

#include <vector>

#include "platform/base/Random.hpp"
#include "platform/display/Node.hpp"
#include "platform/display/Picture.hpp"

namespace crag {

struct EmitterParameters {
    /// Each particle gets a value of its own, at most `variance` from the mean.
    struct Varied {
        float mean = 0;
        float variance = 0;
    };

    Picture texture;
    int maxParticles = 0;
    float duration = -1;      ///< Seconds of emitting; for ever when negative.
    Varied particleLifespan;  ///< Seconds.
    Varied angle;
    Varied maxRadius;  ///< Where a particle starts.
    float minRadius = 0;
    Varied rotatePerSecond;
    Varied startParticleSize;
    float finishParticleSize = 0;
    Color startColor;
    Color finishColor;
    bool additive = false;
};

/// Its particles live in its own coordinates, so they move, turn and stretch with it. They are only for show, and take
/// nothing from the game's random numbers.
class Emitter final : public Node {
public:
    Emitter(Stage& stage, const EmitterParameters& parameters);

    void draw(Canvas& canvas, const DrawState& state) override;

protected:
    Vec2 contentSize() const override { return {}; }

private:
    struct Particle {
        float lifespan;
        float angle;
        float radius;
        float spin;
        float size;
        float age = 0;
    };

    void advance();
    float pick(EmitterParameters::Varied range);

    EmitterParameters parameters_;
    Random random_;
    std::vector<Particle> particles_;
    float age_ = 0;
    float owed_ = 0;  ///< Particles that are due but not yet made.
};

}  // namespace crag
