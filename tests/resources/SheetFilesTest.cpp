// Holds the shipped sheets to their format, and to what the game takes from them.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <png.h>

#include "SheetCatalogue.hpp"
#include "sheets/FrameOrder.hpp"

namespace crag {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Extent = std::pair<int, int>;

const fs::path resources = CRAG_PROJECT_DIR "/resources";
constexpr int longestSide = 2048;

// Drops the folder of `image`, so "blaze2" and "blaze/blaze2" read the same file. A file that is
// missing or malformed makes parse() throw, which fails the test.
json descriptionOf(const std::string& image) {
    return json::parse(std::ifstream(resources / "scripts/imageScripts" / fs::path(image + ".json").filename()));
}

/// 0 x 0 if there is no such picture.
Extent extentOf(const std::string& image) {
    // The fields not named here start at zero, so a picture that cannot be opened leaves 0 x 0.
    png_image png{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_file(&png, (resources / "images" / (image + ".png")).c_str());
    // Needed since the read is begun but never finished; it releases what libpng holds for it.
    png_image_free(&png);
    return {png.width, png.height};
}

// `right` and `bottom` lie just outside the area, so frames at x = 0 to 25 and 25 to 50 touch
// without overlapping.
struct Rectangle {
    int left, top, right, bottom;

    bool holds(Rectangle other) const {
        return left <= other.left && top <= other.top && other.right <= right && other.bottom <= bottom;
    }
    bool overlaps(Rectangle other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool operator==(const Rectangle&) const = default;
};

// With the keys "sourceX" and "sourceY" it gives the place of the stored piece within the
// untrimmed frame; the stored width and height serve for both.
Rectangle storedAt(const json& frame, const char* xKey = "x", const char* yKey = "y") {
    const int x = frame.at(xKey);
    const int y = frame.at(yKey);
    return {x, y, x + frame.at("width").get<int>(), y + frame.at("height").get<int>()};
}

/// Frames are numbered in the order of their names.
constexpr sheets::FrameOrder numberedBefore;

bool isFrameName(const std::string& name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        // The cast is needed because isalnum() is undefined for negative values, which a plain
        // char can hold.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == ' ';
    });
}

Extent untrimmed(const json& frame) {
    if (frame.contains("sourceX")) return {frame.at("sourceWidth"), frame.at("sourceHeight")};
    return {frame.at("width"), frame.at("height")};
}

void expectSoundFrames(const json& frames, Extent image) {
    for (const json& frame : frames) {
        SCOPED_TRACE(frame.dump());
        const Rectangle stored = storedAt(frame);
        EXPECT_TRUE(stored.left < stored.right && stored.top < stored.bottom);
        EXPECT_TRUE((Rectangle{0, 0, image.first, image.second}.holds(stored)));
        // Frames may share one identical area but not overlap in part. The equality also lets a
        // frame pass when it meets itself.
        for (const json& other : frames) EXPECT_TRUE(stored == storedAt(other) || !stored.overlaps(storedAt(other)));

        const bool trimmed = frame.contains("sourceX");
        // x, y, width and height make 4 fields; the four source fields make 8.
        EXPECT_EQ(frame.size(), trimmed ? 8U : 4U);
        const auto [width, height] = untrimmed(frame);
        // `trimmed` is tested first because storedAt() would throw for a frame without source
        // fields.
        EXPECT_TRUE((!trimmed || Rectangle{0, 0, width, height}.holds(storedAt(frame, "sourceX", "sourceY"))));
    }
}

TEST(SheetFiles, DescribeTheirImagesAndTwins) {
    for (const ShippedSheet& shipped : sheetCatalogue()) {
        SCOPED_TRACE(shipped.image);
        const json sheet = descriptionOf(shipped.image).at("sheet");
        const Extent base = extentOf(shipped.image);
        const Extent twin = extentOf(shipped.image + "@2x");
        EXPECT_EQ(base, Extent(sheet.at("sheetContentWidth"), sheet.at("sheetContentHeight")));
        // Extent() is 0 x 0, which is what extentOf() gives for a picture that does not exist.
        EXPECT_EQ(twin, shipped.twin ? Extent(2 * base.first, 2 * base.second) : Extent());
        EXPECT_LE(std::max({base.first, base.second, twin.first, twin.second}), longestSide);
        expectSoundFrames(sheet.at("frames"), base);
    }
}

TEST(SheetFiles, NameEveryFrameOnceAndNumberThemInTheOrderOfTheirNames) {
    EXPECT_TRUE(numberedBefore("gas_canCartoonMask", "gasCanAchievement"));
    // Digits compare by value here: 66 comes before 100.
    EXPECT_TRUE(numberedBefore("ramp200x66", "ramp200x100"));
    EXPECT_TRUE(numberedBefore("steelDrum", "steelDrum0000"));
    EXPECT_FALSE(numberedBefore("Frame-12", "Frame-4"));

    for (const ShippedSheet& shipped : sheetCatalogue()) {
        SCOPED_TRACE(shipped.image);
        const json description = descriptionOf(shipped.image);
        const json& index = description.at("frameIndex");
        // A multiset keeps duplicates, so a number given to two names is noticed. With the right
        // size and each of 1 to frameCount present once, no other number can occur.
        const std::multiset<std::size_t> numbers(index.begin(), index.end());
        EXPECT_EQ(description.at("sheet").at("frames").size(), shipped.frameCount);
        EXPECT_EQ(numbers.size(), shipped.frameCount);
        for (std::size_t number = 1; number <= shipped.frameCount; ++number) EXPECT_EQ(numbers.count(number), 1U);

        // One longer than the count, so that a frame's number is its index; slot 0 stays unused.
        std::vector<std::string> byNumber(shipped.frameCount + 1);
        for (const auto& [name, number] : index.items()) {
            EXPECT_TRUE(isFrameName(name)) << name;
            if (number >= 1 && number <= shipped.frameCount) byNumber[number] = name;
        }
        for (std::size_t number = 2; number <= shipped.frameCount; ++number) {
            EXPECT_TRUE(numberedBefore(byNumber[number - 1], byNumber[number]))
                << byNumber[number - 1] << ", " << byNumber[number];
        }
    }
}

TEST(SheetFiles, HoldTheFramesThatTheGameTakes) {
    for (const ShippedSheet& shipped : sheetCatalogue()) {
        const json description = descriptionOf(shipped.image);
        for (const FrameRun& run : shipped.runs) {
            for (int step = 0; step < run.count; ++step) {
                const auto name = fmt::format(fmt::runtime(run.name), step, step + 1, run.count - step);
                const int number = run.first + step;
                SCOPED_TRACE(shipped.image + ": " + name);
                // 0 is no frame's number, so a missing name shows as a mismatch instead of an
                // exception.
                EXPECT_EQ(description.at("frameIndex").value(name, 0), number);
                // The array counts from 0, the numbers from 1.
                EXPECT_EQ(untrimmed(description.at("sheet").at("frames").at(number - 1)),
                          Extent(run.width, run.height));
            }
        }
    }
}

TEST(SheetFiles, ShareALayoutWhereTheGameReliesOnIt) {
    EXPECT_EQ(descriptionOf("blaze2"), descriptionOf("blaze1"));
    EXPECT_EQ(descriptionOf("blaze4"), descriptionOf("blaze1"));
    EXPECT_EQ(descriptionOf("trees"), descriptionOf("decorations"));
}

TEST(SheetFiles, GridsHoldThirtyTwoWholeCells) {
    // Eight columns by four rows make the 32 cells: this picture is 1024 x 1024, the next 1568 x
    // 1024.
    EXPECT_EQ(extentOf("grenadeExplosion/smokeSpriteSheet"), Extent(8 * 128, 4 * 256));
    EXPECT_EQ(extentOf("nuclearExplosion/cartoon_mushroom_explosion_transparency"), Extent(8 * 196, 4 * 256));
}

}  // namespace
}  // namespace crag
