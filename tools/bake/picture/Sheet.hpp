// Packs named frames into one image, and writes the description by which the game finds them.
#pragma once

#include <map>
#include <string>

#include "bake/Job.hpp"
#include "bake/picture/Image.hpp"
#include "sheets/FrameOrder.hpp"

namespace crag::bake {

/// By name, and so in the order of their numbers. Either all of them have a twin or none has.
using Frames = std::map<std::string, Artwork, sheets::FrameOrder>;

enum class Margins {
    trimmed,
    kept,  ///< For sheets that must have the same layout though their pictures differ.
};

/// `name` is such as "cannon/rockets": writes images/cannon/rockets.png and scripts/imageScripts/rockets.json.
void saveSheet(const Folders& folders, const std::string& name, const Frames& frames,
               Margins margins = Margins::trimmed);

}  // namespace crag::bake
