// Writes a stereo sound as Ogg Vorbis. The same sound always gives the same bytes.
#pragma once

#include <filesystem>

#include "bake/sound/kit/Sound.hpp"

namespace crag::bake::sound {

void writeOgg(const Stereo& sound, const std::filesystem::path& file);

}  // namespace crag::bake::sound
