/*
 * Builds small scenes, captures them and compares single pixels with colours worked out by hand.
 * The fixture writes its images into a folder of its own, from which the engines load them by
 * name. A test adds nodes to `root`, takes a `screenshot` and looks at places just inside and
 * outside an edge. Plain colours are compared exactly, and blended ones mostly through `IsRgb`,
 * which leaves room for rounding.
 */
#include "TestEngine.hpp"
#include "platform/base/Error.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ParticleLoader.hpp"
#include "support/TestFolder.hpp"

namespace crag {

// Googletest finds this by the namespace of `Pixel`, so it stands outside the unnamed one. The
// plus signs turn the bytes into numbers, which would otherwise print as characters.
void PrintTo(Pixel pixel, std::ostream* out) {
    *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr Pixel black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 4 && std::abs(arg.g - g) <= 4 && std::abs(arg.b - b) <= 4 && arg.a == 255;
}

/// Its left half has one colour and its right half another.
Bitmap halves(int side, Pixel left, Pixel right) {
    Bitmap bitmap{side, side};
    // The remainder is the column: with a side of 40, columns 0 to 19 get the left colour and 20
    // to 39 the right one.
    for (int i = 0; i < side * side; ++i) bitmap.pixels[i] = i % side < side / 2 ? left : right;
    return bitmap;
}

Bitmap screenshot(Engine& engine) {
    return engine.renderer.capture(engine.stage.root());
}

class Drawing : public testing::Test {
protected:
    Drawing() {
        savePng(halves(40, red, green), file("flag.png"));
        // Its right half is blue where that of the plain file is green, so a pixel tells which of
        // the two was loaded.
        savePng(halves(80, red, blue), file("flag@2x.png"));
    }

    std::filesystem::path file(const std::string& name) const { return folder.path() / name; }

    TestFolder folder;
    // Declared after `folder`, whose path it takes.
    TestEngine engine{folder.path()};
    Group& root = engine.stage.root();
};

TEST_F(Drawing, BlendsWithWhatLiesBehind) {
    engine.stage.background = Color::bytes(100, 200, 40);
    // An alpha of 128 is about a half, so this picture has to come out like the rectangle drawn at
    // alpha 0.5.
    savePng(halves(40, {200, 100, 0, 128}, {200, 100, 0, 128}), file("glass.png"));
    for (float x = 50; const Blend blend : {Blend::normal, Blend::add, Blend::multiply}) {
        root.add<Rectangle>({.position = {x, 50}, .alpha = 0.5f, .blend = blend}, Vec2{40, 40},
                            Color::bytes(200, 100, 0));
        root.add<Image>({.position = {x, 150}, .blend = blend}, engine.pictures.load("glass.png"));
        x += 100;
    }
    const Bitmap shot = screenshot(engine);
    for (const int y : {50, 150}) {
        // Half of each: (200 + 100) / 2, (100 + 200) / 2 and (0 + 40) / 2.
        EXPECT_THAT(shot.at(50, y), IsRgb(150, 150, 20));
        // Half of the colour is added to all of the background: 100 + 100, 200 + 50 and 40 + 0.
        EXPECT_THAT(shot.at(150, y), IsRgb(200, 250, 40));
        // The background is multiplied by a factor halfway between 1 and the colour. For red that
        // is (1 + 200 / 255) / 2 = 0.89, which makes 89 of 100.
        EXPECT_THAT(shot.at(250, y), IsRgb(89, 139, 20));
    }
}

TEST_F(Drawing, PaintsEveryFillAndASmoothStroke) {
    root.add<Rectangle>({.anchor = anchor::topLeft}, Vec2{50, 200}, Gradient{color::red, color::blue});
    root.add<Circle>({.position = {400, 200}}, 200, RadialGradient{color::red, color::blue, 0.125f, 0.375f});
    root.add<Rectangle>({.position = {700, 0}, .anchor = anchor::topLeft}, Vec2{130, 100},
                        Pattern{engine.pictures.load("flag.png"), {100, 100}});
    root.add<Rectangle>({.position = {100.5f, 600}}, Vec2{100, 100}, color::clear, Stroke{10, color::green}, 30);

    const Bitmap shot = screenshot(engine);
    // A quarter of the way down the 200 pixels, so three quarters red and one quarter blue.
    EXPECT_THAT(shot.at(25, 50), IsRgb(191, 0, 64));
    // The gradient's fractions are of the circle's width of 400, so red reaches 50 pixels out and
    // blue starts at 150. This point is 40 from the centre, the next 100 and so halfway, and the
    // one after 180.
    EXPECT_EQ(shot.at(440, 200), red);
    EXPECT_THAT(shot.at(400, 300), IsRgb(127, 0, 128));
    EXPECT_EQ(shot.at(220, 200), blue);
    // Within the square around the circle, but 254 pixels from its centre and so outside the
    // radius of 200.
    EXPECT_EQ(shot.at(220, 20), black);
    // Cells are 100 wide and stretch the flag, so the first is green from 750 to 800. The second
    // has room for 30 pixels of its red half; squeezed into them, it would be green at 825.
    EXPECT_EQ(shot.at(775, 50), green);
    EXPECT_EQ(shot.at(825, 50), red) << "the last cell is cut, not squeezed";
    EXPECT_EQ(shot.at(835, 50), black);
    // The rectangle's left edge is at 50.5 and its stroke runs from 45.5 to 55.5, so it covers
    // half of this pixel.
    EXPECT_THAT(shot.at(45, 600), IsRgb(0, 128, 0));
    EXPECT_EQ(shot.at(50, 600), green);
    EXPECT_EQ(shot.at(100, 600), black);
    // Cut off by the rounded corner.
    EXPECT_EQ(shot.at(50, 550), black);
}

TEST_F(Drawing, APlainFillOfTheWholeScreenHidesOnlyWhatLiesBehindIt) {
    const auto square = [&](Group& group, Vec2 at, Color color) {
        group.add<Rectangle>({.position = at}, Vec2{40, 40}, color);
    };
    square(root, {50, 50}, color::red);
    root.add<Rectangle>({.anchor = anchor::topLeft}, Vec2{1200, 800}, color::blue);
    square(root, {150, 50}, color::green);
    root.add<Rectangle>({.anchor = anchor::topLeft}, Vec2{1200, 800}, color::red.withAlpha(0.5f));
    const auto clipped = root.add<Group>({});
    // The white rectangle is as large as the screen, but the clip leaves only 100 by 100 of it.
    // Taking it for a full cover would lose everything behind it.
    clipped->setClip({500, 500, 100, 100});
    clipped->add<Rectangle>({.anchor = anchor::topLeft}, Vec2{1200, 800}, color::white);

    const Bitmap shot = screenshot(engine);
    // Blue has replaced the red square, and the half-transparent red then mixes with blue alone.
    // The green square was added after the blue and survives beneath it.
    EXPECT_THAT(shot.at(50, 50), IsRgb(128, 0, 127));
    EXPECT_THAT(shot.at(150, 50), IsRgb(128, 127, 0));
    EXPECT_EQ(shot.at(550, 550), (Pixel{255, 255, 255, 255}));
    EXPECT_THAT(shot.at(450, 450), IsRgb(128, 0, 127));
}

TEST_F(Drawing, ALightFadesToNothingAtItsRadiusAndStaysInItsShape) {
    engine.stage.background = Color::bytes(40, 40, 40);
    const RadialGradient light{Color::bytes(200, 100, 0), color::black, 0.25f, 0.5f};
    root.add<Circle>({.position = {300, 300}, .blend = Blend::add}, 200, light);
    // Its light reaches further than its sides, which cut it off.
    root.add<Rectangle>({.position = {800, 300}, .blend = Blend::add}, Vec2{100, 400},
                        RadialGradient{light.inner, light.outer, 0.25f, 0.75f});

    const Bitmap shot = screenshot(engine);
    EXPECT_THAT(shot.at(300, 300), IsRgb(240, 140, 40));
    // Light falls off from 100 to 200 pixels, so at 150 half of it is left: 40 + 100, 40 + 50 and
    // 40 + 0.
    EXPECT_THAT(shot.at(300 + 150, 300), IsRgb(140, 90, 40)) << "halfway along the gradient";
    EXPECT_THAT(shot.at(300, 300 - 150), IsRgb(140, 90, 40));
    EXPECT_THAT(shot.at(300 + 141, 300 + 141), IsRgb(40, 40, 40)) << "on the radius, along a diagonal";
    // The fractions are taken along each side. Down the 400 pixels the light fades from 100 to
    // 300, so at 150 three quarters are left: 40 + 150 = 190. Across the 100 pixels it fades from
    // 25 to 75, and the side cuts it at 50 with half its strength left.
    EXPECT_THAT(shot.at(800, 300 + 150), IsRgb(190, 115, 40));
    EXPECT_THAT(shot.at(848, 300), IsRgb(144, 92, 40)) << "inside its side";
    EXPECT_EQ(shot.at(852, 300), (Pixel{40, 40, 40, 255})) << "outside its side";
}

TEST_F(Drawing, PlacesATrimmedFrameAlikeAtBothImageScales) {
    TestEngine sharp{folder.path(), true};
    // The first engine comes again at the end, to show that drawing with the second has not
    // disturbed it.
    for (const auto& [each, expected] : {std::pair{&engine, green}, {&sharp, blue}, {&engine, green}}) {
        // An 18 by 40 piece of the flag's right half, placed at {60, 10} in a frame of 100 by 100.
        // At twice the size and centred on {100, 100}, the frame starts at {0, 0} and the piece
        // covers 120 to 156 across and 20 to 100 down.
        const Picture frame{each->pictures.load("flag.png").texture, {22, 0, 18, 40}, {60, 10}, {100, 100}};
        each->stage.root().add<Image>({.position = {100, 100}, .scale = {2, 2}}, frame);
        const Bitmap shot = screenshot(*each);
        EXPECT_EQ(shot.at(120, 20), expected);
        EXPECT_EQ(shot.at(155, 99), expected);
        for (const auto& [x, y] : {std::pair{119, 50}, {156, 50}, {130, 19}, {130, 100}})
            EXPECT_EQ(shot.at(x, y), black);
        EXPECT_EQ(frame.outline(1).size(), 4U);
        // The outline is in the frame's own units, before scaling: 60 + 18 = 78 and 10 + 40 = 50.
        EXPECT_THAT(frame.outline(1), testing::Contains(IsNear(Vec2{78, 50}, 0.1f)));
    }
}

TEST_F(Drawing, TracesAnOutlineInTheBackgroundAsItWouldAtOnce) {
    savePng(halves(40, {}, red), file("half.png"));
    TestEngine preparing{folder.path()};
    const auto frameOf = [](Engine& each) {
        return Picture{each.pictures.load("half.png").texture, {10, 0, 30, 40}, {5, 5}, {50, 50}};
    };
    // The picture is a temporary that is gone after this statement, so the tracing must not depend
    // on it.
    frameOf(preparing).prepareOutline(1);
    EXPECT_EQ(frameOf(preparing).outline(1), frameOf(engine).outline(1));
    // The piece starts at column 10 and the red at column 20, so the outline begins 10 pixels into
    // the piece, at 5 + 10 = 15.
    EXPECT_THAT(frameOf(preparing).outline(1), testing::Contains(IsNear(Vec2{15, 5}, 0.1f)));
}

TEST_F(Drawing, ClipsNestAndACaptureShowsOneGroupAlone) {
    const auto outer = root.add<Group>({.position = {100, 100}});
    const auto inner = outer->add<Group>({});
    outer->setClip({0, 0, 100, 100});
    inner->setClip({50, 50, 100, 100});
    inner->add<Rectangle>({}, Vec2{900, 900}, color::red);
    root.add<Rectangle>({.position = {300, 300}}, Vec2{20, 20}, color::green);

    const Bitmap shot = screenshot(engine);
    // The outer clip spans 0 to 100 and the inner one 50 to 150, so they share 50 to 100, which is
    // 150 to 200 on the screen.
    EXPECT_EQ(std::ranges::count(shot.pixels, red), 50 * 50);
    EXPECT_EQ(shot.at(150, 150), red);
    EXPECT_EQ(shot.at(300, 300), green);
    const Bitmap photo = engine.renderer.capture(*outer);
    // The group keeps its place on the screen in a capture of its own, and the green square, which
    // is no part of it, is missing.
    EXPECT_EQ(photo.at(199, 199), red);
    EXPECT_EQ(photo.at(300, 300), black);
}

TEST_F(Drawing, AShownAreaCutsWhatIsDrawnButNotWhatIsTouched) {
    const auto group = root.add<Group>({.position = {100, 100}});
    group->setShownArea({0, 0, 50, 50});
    const auto box = group->add<Rectangle>({.anchor = anchor::topLeft}, Vec2{200, 200}, color::red);
    int touches = 0;
    box->onTouch([&](const Touch&) { return ++touches > 0; });

    EXPECT_EQ(std::ranges::count(screenshot(engine).pixels, red), 50 * 50);
    // This is {150, 150} within the group: inside the box of 200, but outside the 50 that are
    // shown.
    engine.stage.input.touch(0, Phase::began, {250, 250});
    engine.step();
    EXPECT_EQ(touches, 1);
}

TEST_F(Drawing, ShowsAFileAsItIsNow) {
    // The same path gets another size and colour, so a picture kept from the first round would
    // give the wrong count.
    for (const auto& [side, color] : {std::pair{20, red}, {60, blue}}) {
        savePng(halves(side, color, color), file("photo.png"));
        root.clear();
        root.add<Image>({.position = {100, 100}}, engine.pictures.loadFile(file("photo.png")));
        EXPECT_EQ(std::ranges::count(screenshot(engine).pixels, color), side * side);
    }
}

TEST_F(Drawing, ShowsAPictureDecodedInTheBackgroundAsAnyOther) {
    // The half-transparent side shows whether both ways of decoding treat alpha alike.
    savePng(halves(40, {200, 100, 0, 128}, red), file("glass.png"));
    TestEngine preloading{folder.path()};
    for (Engine* each : std::initializer_list<Engine*>{&engine, &preloading}) {
        each->stage.root().add<Image>({.position = {50, 50}}, each->pictures.load("glass.png"));
    }
    preloading.pictures.preloadAll();
    EXPECT_EQ(screenshot(preloading).pixels, screenshot(engine).pixels);
}

TEST_F(Drawing, NamesAFileThatIsMissingOrDamaged) {
    const auto names = [](const char* name) { return ThrowsMessage<Error>(HasSubstr(name)); };
    folder.write("junk", "junk");
    EXPECT_THAT([&] { engine.pictures.load("absent.png"); }, names("absent.png"));
    EXPECT_THAT([&] { engine.pictures.load("junk"); }, names("junk"));
    // The flag of 40 by 40 has room for four cells of this size, not five.
    EXPECT_THAT([&] { engine.pictures.cutGrid("flag.png", {20, 20}, 5); }, names("flag.png"));
    EXPECT_THAT([&] { engine.fonts.add("font", file("junk")); }, names("junk"));
    EXPECT_THAT([&] { newEmitter(engine, root, {}, "junk", "flag.png"); }, names("junk"));
    EXPECT_THAT([&] { savePng(Bitmap{1, 1}, file("nowhere/photo.png")); }, names("photo.png"));

    // Sixty bytes keep the PNG header, which takes 33 with the signature, but cut the pixels
    // short. Loading therefore succeeds, and the fault shows only when the picture is drawn.
    std::filesystem::resize_file(file("flag.png"), 60);
    const Picture cutShort = engine.pictures.load("flag.png");
    EXPECT_NO_THROW(engine.pictures.preloadAll()) << "a background decoding keeps its fault for the first drawing";
    root.add<Image>({}, cutShort);
    EXPECT_THAT([&] { screenshot(engine); }, names("flag.png"));
}

TEST_F(Drawing, ParticlesCircleForAsLongAsTheirFileSays) {
    // Numbers may come as strings, in hexadecimal, with spaces or with an exponent, and a string
    // that is no number must not stop the loading. The two radii are equal, so the particles stay
    // 100 pixels from the centre.
    folder.write("ring.json", R"({"maxParticles": "0x10", "duration": " 1 ", "particleLifespan": 1,
        "maxRadius": "1e2", "minRadius": 100, "rotatePerSecond": 360, "startParticleSize": 60, "finishParticleSize": 60,
        "angle": "no number"})");
    newEmitter(engine, root, {.position = {200, 200}}, "ring.json", "flag.png");
    engine.run(30);
    const Bitmap shot = screenshot(engine);
    // Half a second is half a turn: the particles have passed below the centre but have not
    // reached the place above it.
    EXPECT_THAT(shot.at(200, 300), Not(black));
    EXPECT_EQ(shot.at(200, 100), black);
    EXPECT_EQ(shot.at(200, 200), black);
    // The emitter runs for one second and its last particles live for another, 120 frames in all,
    // and by now 130 have passed.
    engine.run(100);
    EXPECT_EQ(screenshot(engine).at(200, 300), black);
}

}  // namespace
}  // namespace crag
