// Writes a sound as a 16-bit mono WAV file.
#pragma once

#include <filesystem>

#include "bake/sound/kit/Sound.hpp"

namespace crag::bake::sound {

void writeWav(const Sound& sound, const std::filesystem::path& file);

}  // namespace crag::bake::sound
