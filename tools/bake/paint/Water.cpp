/*
 * Paints a tile of water from layered wave curves, alone, cut to a shore or over drawn ground.
 * swellAt turns time into a height, paintWater turns that into colours, and the functions after
 * them name the frames for their sheets. Across a tile the curves make whole turns, so the left
 * edge matches the right.
 */
#include "bake/paint/Water.hpp"

#include "bake/paint/kit/Film.hpp"

namespace crag::bake::paint {
namespace {

constexpr double side = 100;
constexpr Format format{{100, 100}};
constexpr int length = 16;

enum class Shore { none, left, right };

/// From -1 to 1. The way back passes through exactly the values of the way out, so those frames share a picture.
double swellAt(double time) {
    const long step = std::lround(time * length) + 1;
    // Zigzags between -4 and 4 in whole steps: frame 0 gives 1, frame 3 gives 4, frame 6 gives 1
    // again. Sixteen frames need only nine pictures.
    const long level = 4 - std::abs((step + 4) % length - 8);
    return wave(1.0 * level / length);
}

void paintWater(Canvas& canvas, double level, Shore shore, double time) {
    const double swell = swellAt(time);
    canvas.fill([&](Vec at) {
        const double turns = at.x / side;
        const double depth = at.y - level - 4.5 * swell * wave(turns) - 1.2 * wave(2 * turns + 0.1 * swell);
        // The far wave lies 3 pixels higher and swells the opposite way, so it shows where the
        // near one sinks.
        const double farDepth = at.y - level + 3 + 4 * swell * wave(turns + 0.15);

        Colour colour = mix(rgb(0x3ab8ea) * 0.8, rgb(0x1c74c4) * 0.9, progress(at.y, level, side));
        colour = mix(colour, rgb(0x86e0f8) * 0.85, canvas.cover(depth - 11 - 2 * wave(2 * turns - 0.15 * swell)));
        for (const Vec glint : {Vec{0.1, 30}, Vec{0.55, 47}, Vec{0.85, 66}}) {
            // Positive only where the wave exceeds 0.675, which leaves one short lens per tile for
            // each glint, at most 1.3 to either side of its middle.
            const double thickness = 4 * wave(turns + glint.x + 0.04 * swell) - 2.7;
            colour = mix(colour, rgb(0xb6eeff), 0.55 * canvas.cover(std::abs(depth - glint.y) - thickness));
        }
        colour = mix(colour, rgb(0xf4fdff), canvas.cover(depth - 3));
        colour = mix(rgb(0x2a93d6) * (0.7 * canvas.cover(-farDepth)), colour, canvas.cover(-depth));

        const double fromShore = shore == Shore::left ? at.x : side - at.x;
        // The cut bends away from the shore with depth: nothing at the top, 45 pixels at the
        // bottom.
        return shore == Shore::none ? colour : colour * canvas.cover(45 * square(at.y / side) - fromShore);
    });
}

Film waves(Shore shore) {
    return film(format, length, [=](Canvas& canvas, double time) { paintWater(canvas, 10, shore, time); });
}

void paintFlooded(Canvas& canvas, const Artwork& ground, double time) {
    canvas.draw(ground);
    paintWater(canvas, 50, Shore::none, time);
}

}  // namespace

Frames openWater() {
    const char* const names[length] = {
        "waves_0000_5-copy-2",  "waves_0001_10-copy-2", "waves_0002_15-copy-2", "waves_0003_20-copy",
        "waves_0004_15-copy-3", "waves_0005_10-copy-3", "waves_0006_5-copy-3",  "waves_0007_Flat-copy",
        "waves_0008_5-copy",    "waves_0009_10-copy",   "waves_0010_15-copy",   "waves_0011_20",
        "waves_0012_15",        "waves_0013_10",        "waves_0014_5",         "waves_0015_Flat"};
    Frames frames;
    for (Artwork& frame : waves(Shore::none)) frames.emplace(names[frames.size()], std::move(frame));
    return frames;
}

void floodBank(Frames& frames) {
    const auto lapping = [&](Canvas& canvas, double time) { paintFlooded(canvas, frames.at("bank"), time); };
    // The film is finished before the assignment discards the bank it was painted from.
    frames = countedDown("wavesLeft", "Frame", film(format, length, lapping));
}

void floodIsland(Frames& frames) {
    for (auto& [name, ground] : frames) {
        ground = still(format, [&drawn = ground](Canvas& canvas) { paintFlooded(canvas, drawn, 0); });
    }
    // Merged after the loop, which would otherwise flood the shore waves too.
    frames.merge(countedDown("wavesLeftBeforeLayerMerge", "Frame", waves(Shore::left)));
    frames.merge(countedDown("wavesRightBeforeLayerMerge", "Frame", waves(Shore::right)));
}

}  // namespace crag::bake::paint
