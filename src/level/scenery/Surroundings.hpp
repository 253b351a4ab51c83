// What surrounds the course. Each is built once a visit.
#pragma once

namespace crag {

class Level;

/// The sky, the band that fades the course out at the top, and the strip at the bottom.
void loadBackGround(Level& level);

/// A wall at the left edge, and kill boundaries at the right edge and below the map.
void addBoundaries(Level& level);

/// A ceiling of mud along the top of the map.
void loadRoof(Level& level);

/// Two bands of ground with random decorations, which scroll slower than the course.
void addParallax(Level& level);

}  // namespace crag
