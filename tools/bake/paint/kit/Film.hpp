// Turns a painter into pictures: one still, or the frames of an animation under their names.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/paint/kit/Canvas.hpp"
#include "bake/picture/Sheet.hpp"

namespace crag::bake::paint {

struct Format {
    Size size;
    bool twin = true;
};

/// `time` runs from 0 up to 1, which is never reached: a loop closes if the picture at 1 is the picture at 0.
using Animation = std::function<void(Canvas&, double time)>;
using Film = std::vector<Artwork>;

Artwork still(Format format, const std::function<void(Canvas&)>& painter);

/// `length` frames that run through the animation `cycles` times. Repeated frames take no room on a sheet.
Film film(Format format, int length, const Animation& animation, int cycles = 1);

/// Names the frames "smoke0000", "smoke0001"...
Frames numbered(std::string_view prefix, Film film);

/// Names the frames "flag_0000_Frame-12", "flag_0001_Frame-11"..., where "Frame" is the `word`.
Frames countedDown(std::string_view prefix, std::string_view word, Film film);

/// Lays the frames edge to edge, row by row, for the game to cut without a description.
Artwork grid(const Film& film, int columns);

}  // namespace crag::bake::paint
