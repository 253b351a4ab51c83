// What nodes draw on.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/display/Cover.hpp"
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
    /// Whether it paints over all that lies under it.
    bool hides() const { return opaque && blend == Blend::normal; }
};

/// Gathers what is drawn, and sends it to the device in batches when the outermost clip is popped. What an opaque
/// upright box drawn later hides is left out, since filling pixels is what costs most without a GPU.
class Canvas {
public:
    Canvas(std::shared_ptr<Gpu> gpu, Vec2 pixels) : gpu_(std::move(gpu)), clips_{Rect::at({}, pixels)} {}

    /// Begins drawing anew on a target of this size. What the canvas kept in memory for the last drawing is kept
    /// for this one, so that drawing a frame asks for no memory.
    void restart(Vec2 pixels);

    const std::shared_ptr<Gpu>& gpu() const { return gpu_; }

    void clear(Color color);
    void pushClip(Rect pixels);
    void popClip();
    const Rect& clip() const { return clips_.back(); }
    bool shows(const Rect& pixels) const;

    /// A convex polygon. All that it needs to draw must live until the outermost clip is popped.
    void fan(const Brush& brush, std::span<const Vertex> corners);

    /// Joins two closed rings of as many corners.
    void band(const Brush& brush, std::span<const Vertex> inner, std::span<const Vertex> outer);

private:
    /// An upright box of one colour, over which its part of the picture is spread without turning.
    struct Box {
        Rect pixels;
        Vec2 firstTexel;  ///< At its top-left corner.
        Vec2 lastTexel;   ///< At its bottom-right one.
        Pixel color;
    };

    /// A fan or a band as it was asked for, or a box, which may be cut where it is hidden.
    struct Shape {
        Brush brush;
        Rect clip;
        Rect bounds;
        std::optional<Box> box;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        /// Of the parts that are left when a box is cut. None of a box that is wholly hidden.
        std::optional<std::pair<int, int>> cut;
        bool hidden = false;
    };

    static std::optional<Box> boxOf(std::span<const Vertex> corners);
    /// Whether the shape is a plain fill of the whole target, which hides all that was drawn before.
    bool coversAll(const Shape& shape) const;
    /// Forgets all that was drawn before.
    void clearTo(Pixel color);
    /// Begins a fan or a band with its first vertices. Its indices, which count from its first vertex, and any more
    /// vertices follow, before it is closed. Returns its index.
    int openShape(const Brush& brush, std::span<const Vertex> vertices);
    void closeShape(int index);

    /// Decides what later opaque boxes hide, then draws the rest.
    void finish();
    void hideWhatIsCovered();
    void draw(const Shape& shape);
    void drawBox(const Box& box, const Rect& part);
    void applyClip(const Rect& clip);
    /// Sends the batch to the device.
    void flush();

    std::shared_ptr<Gpu> gpu_;
    std::vector<Rect> clips_;
    std::optional<Pixel> background_;
    std::vector<Shape> shapes_;
    std::vector<Vertex> shapeVertices_;
    std::vector<int> shapeIndices_;
    std::vector<Rect> parts_;
    Cover cover_;

    Brush brush_;
    std::optional<Rect> clipApplied_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace crag
