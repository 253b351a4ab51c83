/*
 * Passes outline requests on to the picture's texture, which must be set, since neither method
 * checks for null.
 */
#include "platform/display/Picture.hpp"

#include "platform/render/Texture.hpp"

namespace crag {

const Outline& Picture::outline(float coarseness) const {
    return texture->outline(*this, coarseness);
}

void Picture::prepareOutline(float coarseness) const {
    texture->prepareOutline(*this, coarseness);
}

}  // namespace crag
