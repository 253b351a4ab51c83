#pragma once

#include <optional>

#include "platform/display/Node.hpp"

namespace crag {

class Level;

/// Keeps the vehicle in view, shakes the screen when its speed changes suddenly, and lets a finger pan the course.
class Camera {
public:
    explicit Camera(Level& level);

    /// Attaches the camera to the target, and brings that into view.
    void tracking(const Ref<Node>& target);

    /// While true the camera follows on every frame. A pan makes it false.
    bool cameraEnterFrame = false;
    bool shouldShake = true;

    /// The last point of a touch on the bottom strip, from which it pans once it leaves the strip.
    std::optional<Vec2> lowerBackTouch;

private:
    struct Shake {
        float amplitude = 0;  ///< Also its length in frames.
        Vec2 base;
        int frame = 0;
    };

    struct Pan {
        int finger = 0;
        Vec2 origin;
    };

    void follow();
    void feelJolt(float change);
    void stepShake();
    void endShake();
    void pan(const Touch& touch);
    void startPan(const Touch& touch);
    void centerOn(Vec2 point);
    void scrollTo(Vec2 offset);

    Level& level_;
    Scope attached_;
    Ref<Node> target_;
    Vec2 lastPosition_;
    float lastSpeed_ = 0;
    std::optional<Shake> shake_;
    std::optional<Pan> pan_;
};

}  // namespace crag
