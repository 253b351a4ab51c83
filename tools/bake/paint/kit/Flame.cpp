/*
 * Sums the heat of drops at each pixel and turns the total into tones, so neighbouring drops melt
 * into one shape. dropsOf works out the drops once per picture; paintFlame then bends each place
 * sideways with noise before asking them for their heat.
 */
#include "bake/paint/kit/Flame.hpp"

#include "bake/paint/kit/Chance.hpp"

namespace crag::bake::paint {
namespace {

/// In the flame's own space: x from -1 to 1 across it, y from 0 at its root to 1 at its tip.
struct Drop {
    Vec place;
    double radius;

    double heatAt(Vec at) const {
        const double above = (at.y - place.y) / radius;
        const double taper = 1 + std::max(above, 0.0) * 1.5;
        const double distance = square((at.x - place.x) / radius * taper) + square(above * (above > 0 ? 0.8 : 2.6));
        return square(std::max(1 - distance, 0.0)) * (0.35 + radius);
    }
};

std::vector<Drop> dropsOf(const Flame& flame, double time) {
    constexpr int count = 9;
    Dice dice(flame.seed);
    std::vector<Drop> drops{{{0, 0.17}, 0.62}, {{-0.42, 0.13}, 0.5}, {{0.42, 0.13}, 0.5}};
    for (int index = 0; index < count; ++index) {
        // Closes the loop only if `rises` is a whole number.
        const double age = fraction(time * flame.rises + (index + dice.between(0, 0.5)) / count);
        // Multiplying by 4 modulo 9 visits the lanes in the order 0, 4, 8, 3, 7..., so drops born
        // in succession rise apart.
        const double lane = (index * 4 % count) / (count - 1.0) * 2 - 1;
        const double reach = dice.between(0.8, 0.92) - 0.22 * std::abs(lane);
        const double radius = dice.between(0.42, 0.54) * smooth(age, -0.02, 0.15) * (1 - std::pow(age, 2.4));
        // The addend keeps the radius, by which heatAt divides, clear of nought as a drop
        // dwindles.
        drops.push_back({{lane * (0.6 - 0.04 * age), 0.1 + reach * age}, radius + 0.001});
    }
    return drops;
}

constexpr Band tones[] = {{0.5, rgb(0xff7a1c)}, {1.0, rgb(0xffb92a)}, {1.6, rgb(0xffe65c)}, {2.3, rgb(0xfffbd6)}};

}  // namespace

void paintFlame(Canvas& canvas, const Flame& flame, double time) {
    const auto drops = dropsOf(flame, time);
    canvas.fill([&](Vec place) {
        Vec at{(place.x - flame.root.x) / flame.width * 2, (flame.root.y - place.y) / flame.height};
        const Vec draught{at.x * 1.3, at.y * 2.6 - time * noisePeriod};
        at.x += noise(draught, flame.seed) * 0.2 * progress(at.y, 0, 0.7);

        double heat = 0;
        for (const Drop& drop : drops) heat += drop.heatAt(at);
        // Only the tone is scaled by `flame.heat`; the outline uses the bare sum and so keeps its
        // shape.
        const Colour body = banded(heat * flame.heat, rgb(0xe8401f), tones, 0.07);
        return (body * smooth(heat, 0.13, 0.2)).over(rgb(0xff6a1a) * (0.35 * smooth(heat, 0, 0.15)));
    });
}

}  // namespace crag::bake::paint
