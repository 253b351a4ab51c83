// The game's pictures and sheets by name, each read once.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/Placement.hpp"
#include "platform/display/Picture.hpp"

namespace crag {

class Pictures;

/// The frames of a packed image, and their names.
class SheetDescription {
public:
    using FrameIndex = std::map<std::string, int, std::less<>>;

    SheetDescription(Sheet sheet, FrameIndex frameIndex)
        : sheet_(std::move(sheet)), frameIndex_(std::move(frameIndex)) {}

    const Sheet& getSheet() const { return sheet_; }
    std::optional<int> getFrameIndex(std::string_view name) const;

private:
    Sheet sheet_;
    FrameIndex frameIndex_;
};

/// Every lookup throws an Error that names what is missing or damaged.
class Art {
public:
    Art(std::string resources, Pictures& pictures) : resources_(std::move(resources)), pictures_(pictures) {}

    /// "controls/up" is images/controls/up.png.
    Picture picture(std::string_view name);

    /// A sheet's image lies in its usual folder unless another is given.
    const SheetDescription& description(std::string_view name, std::string_view folder = {});
    const Sheet& sheet(std::string_view name) { return description(name).getSheet(); }
    Picture frame(std::string_view sheet, std::string_view frame);

    /// Reads a sheet's description now, so that its image is decoded in the background with the scene's own rather than
    /// when it is first shown.
    void prepare(std::string_view sheet) { description(sheet); }

    /// The two images that are cut as uniform grids.
    const Sheet& smoke();
    const Sheet& mushroomCloud();

    /// What a kind looks like: its plain picture, or a frame of its sheet. That is the named frame, else the kind's
    /// own, and the first one when the sheet has none of that name.
    Picture tilePicture(const TileRecord& tile, const std::optional<std::string>& frame = {});

private:
    const Sheet& grid(const std::string& path, Vec2 frameSize);

    std::string resources_;
    Pictures& pictures_;
    std::map<std::string, SheetDescription> descriptions_;
    std::map<std::string, Sheet> grids_;
};

}  // namespace crag
