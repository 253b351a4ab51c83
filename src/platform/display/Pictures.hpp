#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/display/Picture.hpp"
#include "platform/system/Workers.hpp"

namespace crag {

class Gpu;

/// The image files of the resource folder. Each is decoded when it is first drawn, from its "@2x" twin where the screen
/// calls for that and there is one.
class Pictures {
public:
    Pictures(std::filesystem::path resources, bool useTwins);
    ~Pictures();

    /// `path` is such as "images/controls/up.png". Throws an Error that names a missing or damaged file.
    Picture load(const std::string& path);

    /// A file that may change, such as a photo. It is read anew at every call, and throws as `load` does.
    Picture loadFile(const std::filesystem::path& file);

    /// Frames of one size, row by row from the top-left corner.
    Sheet cutGrid(const std::string& path, Vec2 frameSize, int count);

    /// Starts decoding, in the background, every image that has been loaded and is not yet decoded, so that no frame
    /// has to wait for one when it first comes into view.
    void preloadAll();

    /// Puts on the device the images whose decoding has finished since.
    void uploadDecoded();

    /// Frees the pixels of every image. Those that are drawn again are decoded again.
    void unloadAll();

    /// Names the device that draws them from now on.
    void uploadTo(std::shared_ptr<Gpu> gpu);

private:
    std::filesystem::path resources_;
    bool useTwins_;
    std::shared_ptr<Gpu> gpu_;
    std::map<std::string, std::unique_ptr<Texture>> textures_;
    std::vector<Texture*> decoding_;
    Workers workers_;  ///< Last, so that it stops before the textures go.
};

}  // namespace crag
