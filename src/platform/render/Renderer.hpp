#pragma once

#include <memory>

#include "platform/render/Bitmap.hpp"
#include "platform/system/Screen.hpp"

namespace crag {

class Gpu;
class Node;
class Pictures;
class Stage;

/// Draws a stage. Unless a Window has given it a device, it opens one off screen when it first has to draw.
class Renderer {
public:
    Renderer(Stage& stage, Pictures& pictures, const Screen& screen)
        : stage_(stage), pictures_(pictures), screen_(screen) {}

    void drawOn(std::shared_ptr<Gpu> gpu);

    /// The node and all in it as they lie on screen, over the stage's background, at the screen's size in pixels.
    Bitmap capture(Node& node);

    /// Sends the whole stage to the device, which may still be at work when this returns.
    void drawFrame();

    /// Draws a frame and waits for its last pixel, so that it can be timed.
    void drawFinishedFrame();

    /// From content coordinates to the pixels of the window as it is now.
    Transform view();

private:
    const std::shared_ptr<Gpu>& gpu();
    void draw(Node& node, Vec2 pixels);

    Stage& stage_;
    Pictures& pictures_;
    const Screen& screen_;
    std::shared_ptr<Gpu> gpu_;
};

}  // namespace crag
