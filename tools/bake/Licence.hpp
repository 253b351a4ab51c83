// Ships the licence of something that the game takes from a Debian package.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace crag::bake {

/// Writes the package's copyright file, followed by the licence texts that it only refers to.
void copyLicence(const std::string& package, const std::filesystem::path& file,
                 const std::vector<std::filesystem::path>& referredTexts = {});

}  // namespace crag::bake
