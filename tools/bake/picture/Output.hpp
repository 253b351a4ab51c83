// Writes finished pictures and their descriptions into resources/, and reads them back.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "bake/Job.hpp"
#include "bake/picture/Image.hpp"

namespace crag::bake {

Image loadPng(const std::filesystem::path& file);
void savePng(const std::filesystem::path& file, const Image& image);

/// `name` is such as "title/logo": writes images/title/logo.png, and logo@2x.png if the artwork has a twin.
void savePicture(const Folders& folders, const std::string& name, const Artwork& artwork);

void saveJson(const std::filesystem::path& file, const nlohmann::ordered_json& document);

}  // namespace crag::bake
