// Colours, as fractions from 0 to 1 with a straight (not premultiplied) alpha.
#pragma once

namespace crag {

// Holds a colour as four floats, with operators that treat alpha like the other channels and clamp
// nothing, so a sum can exceed 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color grey(float level) { return {level, level, level}; }
    // Alpha stays 1: bytes(255, 51, 0) gives {1, 0.2, 0, 1}.
    static constexpr Color bytes(float r, float g, float b) { return {r / 255, g / 255, b / 255}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Fades as well as darkens: white * 0.5f has alpha 0.5. `withAlpha` changes the alpha alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    bool operator==(const Color&) const = default;
};

namespace color {
inline constexpr Color white{1, 1, 1}, black{0, 0, 0}, clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, yellow{1, 1, 0};
}  // namespace color

}  // namespace crag
