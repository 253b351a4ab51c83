// Bakes the boards: the SVG files under assets/drawings/, on which frames and pictures lie side by side.
//
// A board's root may name the sheet that it makes, or several with one layout: data-sheet="folder/name ...". The root's
// children <svg data-frame="Name" x y width height> are that sheet's frames, and its children
// <svg data-picture="folder/name" x y width height> are plain pictures. data-twin="no", on the root or on a picture,
// leaves out the "@2x" image. A board with neither frames nor pictures is there for others to include.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/Job.hpp"
#include "bake/picture/Sheet.hpp"

namespace crag::bake {

/// By sheet, such as "minigun/minigun": a painter that adds computed frames to the drawn ones before they are packed.
using Additions = std::map<std::string, std::function<void(Frames&)>>;

/// One job a board, named "images/" and the board's path.
std::vector<Job> boardJobs(const Folders& folders, const Additions& additions);

}  // namespace crag::bake
