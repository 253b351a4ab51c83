/*
 * Runs a painter on a fresh canvas for each resolution and gathers the artworks into films, which
 * are then named or laid out as a grid.
 */
#include "bake/paint/kit/Film.hpp"

#include <fmt/core.h>

namespace crag::bake::paint {

Artwork still(Format format, const std::function<void(Canvas&)>& painter) {
    // The painter may run once per resolution, so it must paint the same thing each time.
    const auto paintAt = [&](int scale) {
        Canvas canvas(format.size, scale);
        painter(canvas);
        return canvas.image();
    };
    return {paintAt(1), format.twin ? std::optional(paintAt(twinScale)) : std::nullopt};
}

Film film(Format format, int length, const Animation& animation, int cycles) {
    // `cycles` must divide `length` evenly, or the last loop breaks off. With 32 frames and 2
    // cycles the period is 16: frame 20 is a copy of frame 4, painted at time 0.25.
    const int period = length / cycles;
    Film frames;
    for (int index = 0; index < length; ++index) {
        const auto painter = [&](Canvas& canvas) { animation(canvas, static_cast<double>(index) / period); };
        frames.push_back(index < period ? still(format, painter) : frames[index - period]);
    }
    return frames;
}

Frames numbered(std::string_view prefix, Film film) {
    Frames frames;
    for (Artwork& frame : film) frames.emplace(fmt::format("{}{:04}", prefix, frames.size()), std::move(frame));
    return frames;
}

Frames countedDown(std::string_view prefix, std::string_view word, Film film) {
    Frames frames;
    for (Artwork& frame : film) {
        const auto index = frames.size();
        frames.emplace(fmt::format("{}_{:04}_{}-{}", prefix, index, word, film.size() - index), std::move(frame));
    }
    return frames;
}

Artwork grid(const Film& film, int columns) {
    // The first frame sets the cell size, so the film must not be empty. Nine frames in four
    // columns take three rows.
    const Size cell = film.front().base.size();
    const int count = static_cast<int>(film.size());
    Image image({cell.width * columns, cell.height * ((count + columns - 1) / columns)});
    for (int index = 0; index < count; ++index) {
        image.paste(film[index].base, index % columns * cell.width, index / columns * cell.height);
    }
    return {image};
}

}  // namespace crag::bake::paint
