#pragma once

namespace crag {

class Art;
struct LevelMap;

/// Throws an Error unless the map has one vehicle, and all that it places, offers or shows can be built: every number
/// is one, and every kind, sheet and picture exists. Kinds that the map declares but never uses are left alone.
void checkContents(const LevelMap& map, Art& art);

}  // namespace crag
