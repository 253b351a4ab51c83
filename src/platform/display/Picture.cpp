#include "platform/display/Picture.hpp"

#include "platform/render/Texture.hpp"

namespace crag {

const Outline& Picture::outline(float coarseness) const {
    return texture->outline(*this, coarseness);
}

}  // namespace crag
