// Pictures: image files, and the frames that are cut from them.
#pragma once

#include <vector>

#include "platform/base/Geometry.hpp"
#include "platform/physics/Outline.hpp"

namespace crag {

class Texture;

/// A whole image or one frame of it, in pixels of the base image. It is cheap to copy.
struct Picture {
    Texture* texture = nullptr;
    Rect stored;  ///< Where its pixels lie in the image.
    Vec2 offset;  ///< Where they lie in the untrimmed frame.
    Vec2 size;    ///< Untrimmed.

    /// Traced once, and from the base image on every screen.
    const Outline& outline(float coarseness) const;

    /// Traces it in the background, for an outline that will be asked for during play.
    void prepareOutline(float coarseness) const;
};

/// The frames of one image, numbered from 1.
struct Sheet {
    std::vector<Picture> frames;

    int count() const { return static_cast<int>(frames.size()); }
    const Picture& frame(int number) const { return frames.at(number - 1); }
};

}  // namespace crag
