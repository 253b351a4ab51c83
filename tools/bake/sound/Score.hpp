// A piece of music in ABC notation, and its performance by abc2midi and FluidSynth.
#pragma once

#include <filesystem>

#include "bake/sound/kit/Sound.hpp"

namespace crag::bake::sound {

/// The Debian package that holds the instruments.
inline constexpr auto instrumentPackage = "fluid-soundfont-gm";

struct Performance {
    Stereo sound;    ///< Goes on until the last notes have died away.
    Seconds length;  ///< From the first beat to the last bar line.
};

Performance performed(const std::filesystem::path& score);

}  // namespace crag::bake::sound
