// Makes particle emitters from parameter files.
#pragma once

#include <string>

#include "platform/display/Emitter.hpp"

namespace crag {

class Engine;

/// Both files are named from the resource folder. A number may be written as text, in decimal or after "0x". Throws an
/// Error that names a missing or damaged file.
Ref<Emitter> newEmitter(Engine& engine, Group& parent, const Pose& pose, const std::string& parameterFile,
                        const std::string& textureFile);

}  // namespace crag
