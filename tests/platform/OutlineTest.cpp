/*
 * Checks the way from a picture's alpha to a physics body: traceOutline turns coverage into
 * corners, splitIntoConvexPieces cuts an outline up, and addBody takes the result. The tests paint
 * known polygons into silhouettes with a small rasteriser of their own, trace them and compare the
 * outcome with the polygon they began with. The last one saves such a picture as a PNG and casts
 * rays at the body of the image that shows it.
 */
#include <png.h>
#include <unistd.h>

#include "TestEngine.hpp"
#include "platform/display/Image.hpp"
#include "platform/physics/ConvexPieces.hpp"
#include "platform/physics/Plane.hpp"

namespace crag {
namespace {

// An L with its inner corner at (40, 60), so a body made from it has to be concave.
const Outline step{{0, 0}, {40, 0}, {40, 60}, {120, 60}, {120, 100}, {0, 100}};

// Counts the edges that a line to the right of the point crosses; an odd number means inside,
// whichever way the polygon winds. The polygon must not be empty.
bool contains(const Outline& polygon, Vec2 point) {
    bool inside = false;
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        // Comparing with > at both ends counts a corner level with the point for just one side, so
        // two edges that meet there are not mistaken for two crossings.
        if ((from.y > point.y) != (to.y > point.y)) inside ^= (plane::turn(from, to, point) > 0) == (to.y > from.y);
        from = to;
    }
    return inside;
}

// Adds up signed triangles fanned out from the first corner, so the parts outside a concave
// outline cancel: for step that is 1200 - 2400 + 2400 + 6000 = 7200. Winding the other way gives a
// negative area.
float areaOf(const Outline& polygon) {
    float area = 0;
    for (std::size_t i = 2; i < polygon.size(); ++i) area += plane::turn(polygon[0], polygon[i - 1], polygon[i]) / 2;
    return area;
}

/// With smooth edges.
Silhouette paint(const Outline& polygon, int width, int height) {
    constexpr int samples = 8;
    Silhouette picture{width, height};
    for (int pixel = 0; pixel < width * height; ++pixel) {
        int covered = 0;
        for (int i = 0; i < samples * samples; ++i) {
            // Samples lie at the centres of an 8 by 8 grid within the pixel, off its borders. In a
            // picture 4 wide, pixel 5 is column 1, row 1, with x from 1.06 to 1.94.
            const Vec2 sample(pixel % width * samples + i % samples + 0.5f,
                              pixel / width * samples + i / samples + 0.5f);
            covered += contains(polygon, sample / samples);
        }
        // A pixel that is half covered has 32 of its 64 samples inside and gets 127.
        picture.alpha.push_back(covered * 255 / (samples * samples));
    }
    return picture;
}

void save(const Silhouette& picture, const std::filesystem::path& file) {
    std::vector<std::uint8_t> pixels;
    for (const std::uint8_t alpha : picture.alpha) pixels.insert(pixels.end(), {255, 255, 255, alpha});
    // Fields not named here become zero, as libpng requires of its opaque pointer.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width),
                    .height = static_cast<png_uint_32>(picture.height),
                    .format = PNG_FORMAT_RGBA};
    // A row stride of 0 tells libpng that the rows are tightly packed. A failed ASSERT leaves only
    // this function, and the calling test goes on.
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr));
}

TEST(Outline, StraightEdgesAndSharpTipsAreExact) {
    const std::tuple<Outline, int, int> cases[] = {
        {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 100, 100}, {{{0, 33}, {200, 0}, {200, 33}}, 200, 33},
        {{{0, 0}, {400, 100}, {0, 100}}, 400, 100},           {{{0, 50}, {100, 0}, {100, 100}, {0, 100}}, 100, 100},
        {{{10, 3}, {190, 3}, {190, 7}, {10, 7}}, 200, 10},    {step, 120, 100},
    };
    for (const auto& [corners, width, height] : cases) {
        // Compared without regard to order, since a trace may begin at any corner. The bar of
        // height 4 has to survive a coarseness of 6.
        EXPECT_THAT(traceOutline(paint(corners, width, height), 6), testing::UnorderedElementsAreArray(corners));
    }
}

TEST(Outline, ARoundedCornerDoesNotTiltTheSidesNextToIt) {
    Outline tile{{0, 100}, {0, 0}};
    for (float angle = -90; angle <= 0; angle += 10) tile.push_back(Vec2{80, 20} + Vec2{20, 0}.rotated(angle));
    tile.push_back({100, 100});
    const Outline outline = traceOutline(paint(tile, 100, 100), 6);
    // Both ends of the top side must lie at exactly y = 0; a side tilted by the rounding would
    // have one end off it. The same goes for x = 100 on the right.
    EXPECT_EQ(std::ranges::count(outline, 0, &Vec2::y), 2);
    EXPECT_EQ(std::ranges::count(outline, 100, &Vec2::x), 2);
}

TEST(Outline, ACurveIsFollowedWithinTheCoarsenessAndSpecksAreIgnored) {
    constexpr Vec2 center{50, 50};
    Outline circle;
    for (float angle = 0; angle < 360; angle += 6) circle.push_back(center + Vec2{45, 0}.rotated(angle));
    Silhouette picture = paint(circle, 100, 100);
    // A lone opaque pixel in the picture's corner, about 70 from the centre, far outside the
    // widest tolerance of 45 + 6.
    picture.alpha.front() = 255;
    for (const float coarseness : {1, 3, 6}) {
        const Outline outline = traceOutline(picture, coarseness);
        ASSERT_THAT(outline.size(), testing::AllOf(testing::Ge(6u), testing::Le(32u)));
        Vec2 from = outline.back();
        for (const Vec2 to : outline) {
            EXPECT_NEAR((to - center).length(), 45, coarseness);
            // Corners can lie on the circle while the edge between them cuts inside it, so the
            // edges are measured too.
            EXPECT_NEAR(plane::distanceToSegment(center, from, to), 45, coarseness);
            from = to;
        }
    }
}

TEST(Outline, ConvexPiecesCoverAJaggedOutline) {
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        Outline star;
        // The corners grow more jagged from round to round: the smallest radius is 95 at first and
        // 29 in the last.
        for (float angle = 0; angle < 360; angle += 10)
            star.push_back(Vec2(random.between(95 - round / 3, 100), 0).rotated(angle));
        const float area = areaOf(star);
        // Reversed after its area is taken, which would otherwise be negative. The pieces have to
        // wind the same way for either input.
        if (round % 2) std::ranges::reverse(star);
        float covered = 0;
        for (const Outline& piece : splitIntoConvexPieces(star)) {
            const std::size_t count = piece.size();
            ASSERT_LE(count, maxPieceCorners);
            for (std::size_t i = 0; i < count; ++i) {
                // Strictly positive turns also rule out repeated corners and three corners in a
                // line.
                ASSERT_GT(plane::turn(piece[i], piece[(i + 1) % count], piece[(i + 2) % count]), 0);
            }
            covered += areaOf(piece);
        }
        EXPECT_NEAR(covered, area, area * 0.002f);
    }
}

TEST(Outline, NoPictureOrPolygonIsTooOddForABody) {
    TestEngine engine;
    Random random(1);
    std::vector<Outline> outlines{{}, {{1, 1}}, {{0, 0}, {5, 5}, {10, 10}}, {{0, 0}, {100, 0}, {50, 0.01f}}};
    for (int round = 0; round < 1000; ++round) {
        // 30 and 23 share no factor, so the rounds go through every size from 1 by 1 to 30 by 23.
        Silhouette noise{1 + round % 30, 1 + round % 23};
        for (int i = 0; i < noise.width * noise.height; ++i) noise.alpha.push_back(random.between(round % 100, 255));
        outlines.push_back(traceOutline(noise, static_cast<float>(round % 7)));
        // The reference points into outlines, which must not grow while it is in use.
        Outline& tangle = outlines.emplace_back();
        // Twelve random points so close together mostly make an outline that crosses itself.
        for (int i = 0; i < 12; ++i) tangle.emplace_back(random.between(0, 8), random.between(0, 8));
    }
    for (const Outline& outline : outlines) {
        const auto node = engine.addBody({}, {30, 30}, {.shape = shape::Polygon{outline}});
        engine.step();
        ASSERT_TRUE(std::isfinite(node->y()));
        node.remove();
    }
}

TEST(Outline, AConcaveBodyLiesOverItsPictureHoweverThatIsShown) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder = testing::TempDir() + "crag-outline-" + std::to_string(getpid());
    std::filesystem::create_directory(folder);
    save(paint(step, 120, 100), folder / "step.png");
    // A triangle instead of the step, so a body traced from it would fail the ray checks.
    save(paint({{0, 0}, {240, 0}, {0, 200}}, 240, 200), folder / "step@2x.png");  // A twin is never traced.
    const Pose poses[] = {
        {.position = {300, 200}},
        {.position = {300, 200}, .anchor = anchor::bottomLeft, .rotation = 30, .scale = {-1, 1}},
        {.anchor = {0.3f, 0.5f}, .rotation = -110, .scale = {0.5f, -0.5f}},
        {.anchor = anchor::bottomRight, .scale = {-2, -1}, .size = Vec2{121, 150}},
    };
    for (const bool usesTwins : {false, true}) {
        TestEngine engine(folder, usesTwins);
        for (const Pose& pose : poses) {
            const auto image = engine.stage.root().add<Image>(pose, engine.pictures.load("step.png"));
            image->addBody({.shape = shape::Traced{}});
            const auto shown = [&](Vec2 pixel) {
                // Takes a pixel of the 120 by 100 picture as a fraction of the image's box, then
                // through the image's pose to where it is shown.
                return image->localToContent(image->box().point(pixel / Vec2{120, 100}));
            };
            Vec2 from = step.back();
            for (const Vec2 to : step) {
                const Vec2 middle = (from + to) / 2;
                // For the top edge, (40, 0) becomes (0, -10): the ray runs from 10 above its
                // middle to 10 below and should meet the surface at the middle itself.
                const Vec2 outward = (to - from).rotated(-90) / 4;
                const auto hits = engine.physics.castRay(shown(middle + outward), shown(middle - outward));
                ASSERT_EQ(hits.size(), 1u);
                EXPECT_THAT(hits[0].point, IsNear(shown(middle), 0.01f));
                from = to;
            }
            // The next pose uses the same world, where this body could stand in the way of its
            // rays.
            image.remove();
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace crag
