// Ground is made of tiles that overlap a little, and a fast wheel would trip over the corners buried in their seams.
#pragma once

class b2Contact;

namespace crag {

/// Whether a wheel meets a corner of a fixed polygon that lies inside other solid ground.
bool isWheelOnBuriedCorner(b2Contact& contact);

}  // namespace crag
