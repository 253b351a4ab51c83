#pragma once

#include "level/LevelObject.hpp"

namespace crag {

/// The line that a gondola travels, from left to right.
struct Cable {
    Vec2 from;
    Vec2 to;

    float span() const { return to.x - from.x; }
    float length() const { return (to - from).length(); }
    Vec2 direction() const { return (to - from) / length(); }
};

/// A car that hangs from a roller, shuttles along its cable and waits at each end.
class Gondola final : public LevelObject {
public:
    Gondola(Level& level, const Cable& cable, const Properties& settings);

private:
    void hangCar(float startPercent);
    void play();
    void pause();
    void travel();
    void halt();
    void step();
    void waitAtEnd();
    void disable(float grey);

    Cable cable_;
    float leftStop_;  ///< For the x of the car's centre.
    float rightStop_;
    float speed_;
    float direction_;  ///< 1 to the right, -1 to the left.
    Millis delayAtEnd_;
    Ref<Sprite> roller_;
    Ref<Node> car_;
    Channel hum_;
    Handle running_;
    Handle waiting_;
    int frames_ = 0;
};

}  // namespace crag
