// What nodes draw on.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/display/Node.hpp"
#include "platform/render/Gpu.hpp"

namespace crag {

/// How a node is drawn, with all that its ancestors add.
struct DrawState {
    Transform transform;  ///< To pixels.
    Color color;
    Blend blend = Blend::normal;

    DrawState enter(const Node& child) const {
        const Pose& pose = child.pose();
        return {transform * child.transform(), color * pose.tint * Color{.a = pose.alpha}, pose.blend};
    }

    /// Pixels to a unit, along the axis that is stretched most.
    float scale() const { return std::max(transform.xAxis.length(), transform.yAxis.length()); }
    bool isUpright() const { return transform.xAxis.y == 0 && transform.yAxis.x == 0; }
};

struct Vertex {
    Vec2 position;  ///< In pixels.
    Pixel color;    ///< Premultiplied.
    Vec2 texel;     ///< From 0 to 1.
};

Pixel premultiplied(Color color);

/// What triangles must have in common to be drawn in one batch.
struct Brush {
    const GpuImage* image = nullptr;
    Blend blend = Blend::normal;
    bool opaque = false;  ///< Spares the blending.

    bool operator==(const Brush&) const = default;
};

/// Gathers triangles into batches for the device. The last batch goes when the outermost clip is popped.
class Canvas {
public:
    Canvas(std::shared_ptr<Gpu> gpu, Vec2 pixels) : gpu_(std::move(gpu)), clips_{Rect::at({}, pixels)} {}

    const std::shared_ptr<Gpu>& gpu() const { return gpu_; }

    void clear(Color color);
    void pushClip(Rect pixels);
    void popClip();
    const Rect& clip() const { return clips_.back(); }
    bool shows(const Rect& pixels) const;

    /// A convex polygon.
    void fan(const Brush& brush, std::span<const Vertex> corners);

    /// Joins two closed rings of as many corners.
    void band(const Brush& brush, std::span<const Vertex> inner, std::span<const Vertex> outer);

private:
    /// Whether the polygon is a plain fill of the whole target, which hides all that was drawn before.
    bool coversAll(const Brush& brush, std::span<const Vertex> corners) const;
    /// The whole target, whatever the clip.
    void fill(Pixel color);
    /// Returns the index of the first of them.
    int append(const Brush& brush, std::span<const Vertex> vertices);
    void flush();
    void applyClip();

    std::shared_ptr<Gpu> gpu_;
    std::vector<Rect> clips_;
    Brush brush_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace crag
