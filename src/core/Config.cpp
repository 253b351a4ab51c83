#include "core/Config.hpp"

namespace crag {
namespace {

constexpr double minimumWidth = 1200;
constexpr double minimumHeight = 800;

/// Below the first of these, the content is fitted to its minimum size instead.
constexpr double wholeSteps[] = {2, 3, 4, 6, 8};

constexpr double twinScale = 1.1;
constexpr double forcedTwinScale = 0.5;

/// In pixels to the content unit. It is a double so that a fitted side comes out at exactly its minimum.
double contentScale(Vec2 pixels) {
    const double fitted = std::min(pixels.x / minimumWidth, pixels.y / minimumHeight);
    double scale = fitted;
    for (const double step : wholeSteps) {
        if (step <= fitted) scale = step;
    }
    return scale;
}

}  // namespace

Screen contentScreen(Vec2 landscapePixels, std::string_view model) {
    const double scale = contentScale(landscapePixels);
    return {.size = {static_cast<float>(landscapePixels.x / scale), static_cast<float>(landscapePixels.y / scale)},
            .pixels = landscapePixels,
            .usesTwins = scale >= (forcesTwins(model) ? forcedTwinScale : twinScale)};
}

bool forcesTwins(std::string_view model) {
    return model.find("iPhone9,2") != model.npos || model.find("iPhone9,4") != model.npos;
}

}  // namespace crag
